#pragma once

#include "server/game/game.h"
#include "server/game/refusal.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

namespace server {

using Json = nlohmann::ordered_json;

// The parameters of a sub-request. A value of the wrong kind is refused as Error::BadParameters.
class Parameters {
public:
    explicit Parameters(const Json& object);

    bool has(const std::string& key) const { return _object->contains(key); }

    // Empty when absent.
    std::string text(const std::string& key) const;
    bool flag(const std::string& key) const { return text(key) == "1"; }

    // From a number or a text of digits; 0 when absent.
    int integer(const std::string& key) const;

    // The game lists its 50 Facebook friends at most, or the opponents that it keeps, the latest last.
    static constexpr std::size_t mostListed = 100;

    // The comma-separated items of a text, each once, without the empty ones, in their order: the last `mostListed`.
    std::vector<std::string> list(const std::string& key) const;

    // The members "0", "1"... of an object.
    std::vector<Parameters> table(const std::string& key) const;

private:
    const Json* _object;
};

// What the sub-requests of one post share.
struct Call {
    Game& game;
    std::string host; // as the game addressed the server
    std::string token;
    Player me;   // its id is `nobody` until a login; saved after each sub-request that succeeds
    Json notice; // sent with the answer when set
    // What the answer may still grow by, for a sub-request whose payload can be cut to fit, written as it is sent.
    std::size_t room = 0;

    // A payload that a handler leaves to be written once the game's lock is released, from what it has read: it
    // takes at most `room` of the answer, and the handler's own payload is dropped. Writing it may read the game only
    // through the connection that needs no lock.
    struct Later {
        std::size_t room;
        std::function<std::string()> write; // the payload as it is sent
    };
    std::optional<Later> later = std::nullopt;

    bool loggedIn() const { return me.id != nobody; }
    std::string url(const std::string& path) const { return "http://" + host + '/' + path; }
    const std::string& say(const Localized& text) const { return text.in(me.language); }

    // Each refuses what it does not know.
    Player otherPlayer(const std::string& codeOrFacebookId) const;
    PlayerId rival(const std::string& codeOrFacebookId) const; // "0" is `nobody`: a solo match
    const Playlist& playlist(const std::string& code) const;
    const Track& track(const std::string& id) const;
};

// Answers one sub-request with its payload, or throws a Refusal.
using Handler = Json(Call& call, const Parameters& parameters);

// The game reads nearly every value as a text.
inline std::string digits(std::int64_t number) {
    return std::to_string(number);
}

inline std::string flag(bool value) {
    return value ? "1" : "0";
}

// As the answer is sent: every character beyond ASCII escaped, as the game expects.
inline std::string sentText(const Json& value) {
    return value.dump(-1, ' ', true, Json::error_handler_t::replace);
}

inline Json noPayload() {
    return Json::object();
}

} // namespace server
