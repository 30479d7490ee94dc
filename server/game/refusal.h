#pragma once

namespace server {

// Why a sub-request is refused. The numbers are those of the game's table of common errors.
enum class Error {
    Authentication = 2, // also: signing up with an e-mail that has an account
    Email = 4,
    Name = 5,
    BadParameters = 6,
    UnknownRequest = 8,
    OngoingMatch = 10,
    BadMessage = 11,
    UnknownPlaylist = 12,
    UnknownTrack = 13,
    NotEnoughGold = 16,
    TooManyMatches = 17,
    NotYourTurn = 19,
    CancelledMatch = 20,
    NoPlayerAvailable = 21,
    FacebookAccount = 24,
    Password = 32,
    BirthDate = 33,
    Blocked = 34,
    UnknownPlayer = 35,
    MessengerOff = 41,
    NoMail = 47, // a forgotten password: this server sends no mail
};

// Thrown to refuse the sub-request in hand; whatever it had written is undone.
struct Refusal {
    Error error;
};

inline void require(bool condition, Error otherwise) {
    if (!condition)
        throw Refusal{otherwise};
}

} // namespace server
