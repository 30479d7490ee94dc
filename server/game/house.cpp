/*
 * Plays matches and writes messages for a fixed cast of automatic players, by calling the game's
 * matches and messenger directly. The constructor finds them in the database or enrols them, and
 * keeps a copy of each with its accuracy. After that, catchUp does the regular work: it fills the
 * rankings with exhibition duels, then plays the turns that are due, sends challenges back and
 * answers messages. Choices are drawn from the game's shared random generator, so the caller must
 * hold the game's mutex.
 */
#include "server/game/house.h"

#include "server/game/game.h"
#include "server/game/phrases.h"

#include <algorithm>
#include <limits>

namespace server {
namespace {

struct Character {
    const char* name;
    const char* country;
    Language language;
    // The chance, from 0 to 1, of answering a question right.
    double accuracy;
    const char* facebookId; // those who have one are everybody's friends
};

// The first one greets newcomers.
constexpr Character characters[] = {
    {"Usher (house)", "GB", Language::English, 0.5, ""},   {"Maestro (house)", "IT", Language::English, 0.9, "9001"},
    {"Diva (house)", "FR", Language::French, 0.8, "9002"}, {"Foley (house)", "US", Language::English, 0.65, "9003"},
    {"Bobine (house)", "BE", Language::French, 0.6, ""},   {"Gaffer (house)", "CA", Language::English, 0.7, ""},
};

// The player is saved before his tastes are set, which are stored under his id. Without a Facebook
// id he gets an avatar from the catalogue's range, shifted by his index so that no two share one.
Player enrol(Game& game, const Character& character, std::size_t index) {
    Player player = game.players.create(true);
    player.name = character.name;
    player.country = character.country;
    player.language = character.language;
    player.facebookId = character.facebookId;
    if (player.facebookId.empty())
        player.avatar = std::to_string(Catalogue::firstAvatar + index);
    game.players.save(player);

    const auto& playlists = game.catalogue.playlists();
    // The index shifts the choice, so that tastes differ between characters. With ten playlists,
    // index 1 takes playlists 1, 3 and 6; it likes the first track of the first two and the second
    // track of the last.
    for (const std::size_t step : {0, 2, 5}) {
        const Playlist& playlist = playlists[(index + step) % playlists.size()];
        game.tastes.setFavourite(player.id, playlist.code, true);
        game.tastes.setLiked(player.id, playlist.tracks.at(step % 2)->id, true);
    }
    return player;
}

} // namespace

// The game is still under construction here, so this may use only members that Game declares
// before its house. Characters are recognised by name: renaming one enrols a new player.
House::House(Game& game, std::chrono::milliseconds delay) : _game(game), _delay(delay), _random(game.random) {
    const std::vector<Player> known = game.players.all();
    for (const Character& character : characters) {
        const auto found =
            std::ranges::find_if(known, [&](const Player& p) { return p.house && p.name == character.name; });
        _members.push_back(
            {found != known.end() ? *found : enrol(game, character, _members.size()), character.accuracy});
    }
}

void House::catchUp() {
    const Period period = _game.calendar.current();
    const auto members = std::ssize(_members);
    for (const Category category : {Category::Film, Category::Series})
        if (_game.standings.rankedCount(category, period, members) < members)
            playExhibition(category);

    // This is the system's time, not the game's clock, because matches and messages are stamped
    // with the system's time too.
    const Time due = now() - _delay.count();
    for (const Member& member : _members) {
        for (const Match& match : _game.matches.dueFrom(member.player.id, due)) {
            // The turn comes first because it finishes a duel begun by the other player; start
            // refuses a new match while one is open between the two.
            play(member, match);
            challenge(member, match.challenger, randomPlaylist());
        }
        // A sender is due once his oldest unread message has waited long enough. The single reply
        // then covers his newer messages as well, since all of them are marked read.
        for (const PlayerId sender : _game.messenger.unreadSenders(member.player.id, due))
            answerMessages(member, sender);
    }
}

// Start refuses a second open match between the same two, so this suits a newcomer who has none
// with the greeter.
void House::welcome(PlayerId newcomer) {
    challenge(_members.front(), newcomer, _game.catalogue.playlists().front());
}

std::optional<Player> House::randomOpponentFor(PlayerId player) {
    // A copy is shuffled because _members must keep its order: its front is the one who greets
    // newcomers.
    std::vector<Member> candidates = _members;
    std::ranges::shuffle(candidates, _random);
    for (const Member& member : candidates)
        if (!_game.matches.openBetween(player, member.player.id) &&
            _game.messenger.block(player, member.player.id) != Block::Matches)
            return member.player;
    return std::nullopt;
}

void House::play(const Member& member, const Match& match) {
    std::vector<Answer> answers;
    for (const Question& question : match.questions) {
        const bool knows = std::bernoulli_distribution(member.accuracy)(_random);
        // A miss shifts the choice by at least one and by less than a full round, so it cannot
        // land on the right title. If there were four titles, right 3 and miss 2 would give choice
        // 1.
        const int miss = knows ? 0 : std::uniform_int_distribution(1, titlesPerQuestion - 1)(_random);
        answers.push_back({.choice = (question.right + miss) % titlesPerQuestion,
                           .milliseconds = std::uniform_int_distribution(2500, 9000)(_random),
                           .score = std::numeric_limits<int>::max()}); // marking lowers it to the true score
    }
    _game.matches.play(match, answers);
}

// The first turn is played at once, so the match then waits for the opponent. If he blocks matches
// from this member, nothing happens.
void House::challenge(const Member& member, PlayerId opponent, const Playlist& playlist) {
    if (_game.messenger.block(opponent, member.player.id) != Block::Matches)
        play(member, _game.matches.start(member.player.id, opponent, playlist));
}

// The house says its phrases in turn, so the reply follows the last thing it said, in whichever language that was.
void House::answerMessages(const Member& member, PlayerId sender) {
    // Marking comes before the checks: otherwise a sender who gets no reply would come up again at
    // every catch-up.
    _game.messenger.markRead(member.player.id, sender);
    const Player partner = _game.players.get(sender);
    if (!partner.messengerOn || _game.messenger.block(sender, member.player.id) != Block::None)
        return;
    const auto last = _game.messenger.lastFrom(member.player.id, sender);
    const auto said = std::ranges::find_if(housePhrases, [&](const Localized& phrase) {
        return last && (last->text == phrase.english || last->text == phrase.french);
    });
    // After the last phrase the first one follows: of five, index 4 gives 5 % 5 = 0. If nothing
    // was said yet, or the text matches no phrase, it starts at 0.
    const auto next = said == housePhrases.end() ? 0 : (said - housePhrases.begin() + 1) % std::ssize(housePhrases);
    _game.messenger.send(member.player, partner, housePhrases[next].in(partner.language));
}

// The members form a ring in which each challenges the next, so everyone plays once as host and
// once as guest. Both turns are played here, which finishes the duel and enters it in the
// standings.
void House::playExhibition(Category category) {
    for (std::size_t i = 0; i < _members.size(); ++i) {
        const Member& host = _members[i];
        const Member& guest = _members[(i + 1) % _members.size()];
        challenge(host, guest.player.id, randomPlaylist(category));
        play(guest, _game.matches.openBetween(host.player.id, guest.player.id).value());
    }
}

const Playlist& House::randomPlaylist(std::optional<Category> category) {
    std::vector<const Playlist*> candidates;
    for (const Playlist& playlist : _game.catalogue.playlists())
        if (!category || playlist.category == *category)
            candidates.push_back(&playlist);
    std::ranges::shuffle(candidates, _random);
    // This throws if the catalogue has no playlist of the category.
    return *candidates.at(0);
}

} // namespace server
