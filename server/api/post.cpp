#include "server/api/post.h"

#include "server/api/handlers.h"
#include "server/store/secrets.h"

#include <unistd.h>

#include <chrono>
#include <iostream>
#include <map>
#include <utility>

namespace server {
namespace {

using namespace requests;

// A post that ran before but whose answer is no longer kept gets the server error too: the game then shows it and
// loads its lobby and gold again, as after a post that got no answer, rather than logging in again and sending it
// once more as a new post.
enum GlobalError { LoginExpired = 2, UnreadablePost = 3, NoLongerKept = 3 };

// Far longer than the game goes on retrying. Without a token, the next run of the same installation counts from 1
// again and may send the same first posts, which must not get the last run's answers.
constexpr Time replayWindow = 10 * 60 * 1000;
constexpr Time tokenlessReplayWindow = 60 * 1000;

// Statistics and traces: a local server has nobody to show them to.
Json acknowledge(Call&, const Parameters&) {
    return noPayload();
}

enum Access { LoggedIn, Anyone };

struct SubRequest {
    Handler* handler;
    Access access = LoggedIn;
};

const std::map<std::string, SubRequest> subRequests{
    {"0", {logIn, Anyone}},
    {"1", {gold}},
    {"2", {logOut, Anyone}},
    {"7", {promos}},
    {"8", {newChallenge}},
    {"9", {matchResult}},
    {"10", {facebookProfile}},
    {"11", {sendAnswers}},
    {"12", {likeTrack}},
    {"13", {sheet}},
    {"14", {changeLanguage}},
    {"15", {lobby}},
    {"16", {challengeAction}},
    {"17", {replyToChallenge}},
    {"18", {switches}},
    {"21", {periods}},
    {"22", {createAccount, Anyone}},
    {"23", {acknowledge, Anyone}}, // listening time
    {"24", {opponentsOf}},
    {"27", {likedTracks}},
    {"30", {acknowledge, Anyone}}, // friend invited
    {"31", {changeCountry}},
    {"36", {affinityPlayers}},
    {"37", {recentOpponents}},
    {"38", {affinity}},
    {"39", {opponentNews}},
    {"46", {ranking}},
    {"47", {favouritePlaylists}},
    {"48", {acknowledge, Anyone}}, // track played
    {"49", {acknowledge, Anyone}}, // avatar zoomed
    {"50", {acknowledge, Anyone}}, // trace
    {"51", {acknowledge, Anyone}}, // promos seen
    {"52", {acknowledge, Anyone}}, // promos tapped
    {"53", {forgottenPassword, Anyone}},
    {"54", {editProfile}},
    {"55", {opponentNews}},
    {"56", {senders}},
    {"57", {deleteConversation}},
    {"58", {conversation}},
    {"59", {waitingCount}},
    {"60", {sendMessage}},
    {"61", {blockPlayer}},
    {"64", {translationUsed}},
    {"68", {lastTracks}},
    {"69", {playlists}},
    {"70", {streamingState}},
    {"71", {unlinkStreaming}},
    {"73", {acknowledge, Anyone}}, // track shared
    {"74", {acknowledge, Anyone}}, // partner sign-in opened
    {"76", {acknowledge, Anyone}}, // tutorial opened
    {"77", {lastPlaylist}},
    {"79", {acknowledge, Anyone}}, // cinema schedules opened
    {"80", {acknowledge, Anyone}}, // poster missing
    {"81", {topLikes}},
    {"83", {optIn}},
};

// The game's largest batch is its login: the login, gold, promos, Facebook profile, lobby, playlists, push token,
// opt-in and the two promo counters.
constexpr std::size_t mostSubRequests = 10;
// Far more than any batch of the game holds, and few enough that an object of that many keys, whose lookups are
// linear, costs nothing.
constexpr std::size_t mostValues = 1000;
constexpr int deepest = 8;
// Far more than the game's largest answers, a login or a long conversation, hold; what a sub-request would add
// beyond it is refused.
constexpr std::size_t largestAnswer = 1024 * 1024;

struct TooLarge {};

// Nothing nested deeper than a batch can be is kept, as copying JSON recurses, and parsing stops at the first value
// beyond the bounds.
Json parseBatch(const std::string& text) {
    std::size_t subRequests = 0;
    std::size_t values = 0;
    const auto bound = [&](int depth, Json::parse_event_t event, Json&) {
        using enum Json::parse_event_t;
        const bool isKey = event == key;
        const bool isValue = event == value || event == object_start || event == array_start;
        if ((isKey && depth == 1 && ++subRequests > mostSubRequests) || ((isKey || isValue) && ++values > mostValues))
            throw TooLarge{};
        return depth <= deepest;
    };
    try {
        return Json::parse(text, bound, false);
    } catch (const TooLarge&) {
        return Json::value_t::discarded;
    }
}

// A payload, and the text that it is sent as; or what writes it later.
struct Answered {
    Json payload;
    std::string text;
    std::optional<Call::Later> later;
};

// `room` is what the answer may still grow by; its payload takes `room` down by its size, or by all that it may take
// when it is written later.
Answered run(Call& call, const SubRequest& request, const Json& parameters, std::size_t& room) {
    return call.game.database.atomically([&] {
        call.room = room;
        call.later.reset();
        Answered answered{request.handler(call, Parameters(parameters)), {}, std::exchange(call.later, {})};
        if (answered.later)
            answered.payload = nullptr;
        else
            answered.text = sentText(answered.payload);
        const std::size_t taken = answered.later ? answered.later->room : answered.text.size();
        require(taken <= room, Error::BadParameters);
        if (call.loggedIn())
            call.game.players.save(call.me);
        room -= taken;
        return answered;
    });
}

// The envelope as it is sent, with the payloads whose text is already written taken as they are.
std::string sentEnvelope(const Json& envelope, const std::map<std::string, std::string>& written) {
    std::string text = "{";
    for (const auto& [key, value] : envelope.items()) {
        if (text.size() > 1)
            text += ',';
        text += sentText(key) + ':';
        const auto found = written.find(key);
        text += found == written.end() ? sentText(value) : found->second;
    }
    return text + '}';
}

// An answer as the game's lock leaves it, with the payloads that are written later still to be written.
struct Unfinished {
    Json envelope{{"err_ge", 0}};
    std::map<std::string, std::string> written;
    std::vector<std::pair<std::string, Call::Later>> later;
    PlayerId player = nobody; // logged in once the batch has run
    bool ranBefore = false;   // and was not run again

    std::string finish() {
        for (auto& [key, payload] : later)
            written[key] = payload.write();
        return sentEnvelope(envelope, written);
    }
};

// Sub-requests run in order, and a refusal ends the batch: what follows builds on what came before. Each payload is
// written once, when its size is weighed, unless it changes afterwards.
Unfinished runBatch(Call& call, const Json& batch) {
    Unfinished answer;
    Json& envelope = answer.envelope;
    std::size_t room = largestAnswer;
    std::vector<std::string> unknown;
    for (const auto& [code, parameters] : batch.items()) {
        const auto known = subRequests.find(code);
        if (known == subRequests.end()) {
            unknown.push_back(code);
            envelope["err" + code] = Error::UnknownRequest;
            continue;
        }
        if (known->second.access == LoggedIn && !call.loggedIn()) {
            Unfinished expired;
            expired.envelope["err_ge"] = LoginExpired;
            return expired;
        }
        try {
            Answered answered = run(call, known->second, parameters, room);
            envelope["err" + code] = 0;
            envelope["rep" + code] = std::move(answered.payload);
            if (answered.later)
                answer.later.emplace_back("rep" + code, std::move(*answered.later));
            else
                answer.written["rep" + code] = std::move(answered.text);
        } catch (const Refusal& refusal) {
            envelope["err" + code] = refusal.error;
            break;
        }
    }
    if (!unknown.empty())
        std::cerr << "unknown sub-requests " << Json(unknown) << std::endl;
    // A sign-up opts in after its login, whose payload is all that tells the game of the choice.
    if (envelope.contains("rep0") && envelope.contains("rep83")) {
        envelope["rep0"]["optin"] = call.me.optedIn ? "O" : "N";
        answer.written.erase("rep0");
    }
    if (!call.notice.is_null())
        envelope["rep82"] = call.notice;
    answer.player = call.me.id;
    return answer;
}

// Without a token or an installation id, the first posts of two installations, or of two runs, look exactly alike.
// Logging in twice is harmless then, so of those only a sign-up is treated as a repeat.
bool isRepeatable(const Post& post, const Json& batch) {
    const Json::json_pointer loginType("/0/type");
    return !post.token.empty() || !post.installation.empty() || batch.contains("22") ||
           (batch.contains(loginType) && batch[loginType] == "inscrip");
}

// Where a test may end the server as a crash would.
void reach(const Game& game, FaultPoint point) {
    if (game.faultPoint == point)
        _exit(70);
}

} // namespace

// An answer may hold a session token, so it is kept sealed with the post, which is not kept: only the same post can
// read it again. A sign-up without a token or an installation id holds nothing unguessable but its password, so both
// the look-up and the seal take the server's key too: whoever reads the folder cannot try guesses against them.
//
// Under the game's lock the batch only reads and writes the game, and records that the post ran, in the same
// transaction; its answer is made, sealed and kept once the lock is released, and the same post, should it come
// meanwhile, waits for it. Once its record is committed, the same post is never run again: it gets its kept answer,
// or once that is gone, or if the server stopped before keeping it, the error that tells the game to load its state
// again.
PostAnswer answerPost(Game& game, const Post& post) {
    const Json batch = parseBatch(post.batch);
    if (!batch.is_object())
        return {Json{{"err_ge", UnreadablePost}}.dump(), {}};
    const std::string sent = keyedFingerprint(game.key, "post\n" + post.token + '\n' + post.installation + '\n' +
                                                            post.counter + '\n' + post.batch);
    const std::string key = fingerprint(sent);
    Replies::Claim claim = game.replies.claim(key, now());
    if (claim.kept())
        if (auto earlier = unseal(sent, *claim.kept()))
            return {std::move(*earlier), {}};

    const bool repeatable = isRepeatable(post, batch);
    const Time until = now() + (post.token.empty() ? tokenlessReplayWindow : replayWindow);
    Unfinished answer;
    std::chrono::steady_clock::duration locked{};
    {
        const std::scoped_lock lock(game.mutex);
        const auto start = std::chrono::steady_clock::now();
        answer = game.database.atomically([&] {
            if (repeatable && game.appliedPosts.contains(key, now())) {
                Unfinished ranBefore;
                ranBefore.envelope["err_ge"] = NoLongerKept;
                ranBefore.ranBefore = true;
                return ranBefore;
            }
            game.house.catchUp();
            Call call{game, post.host, post.token, game.players.loggedInWith(post.token).value_or(Player()), {}};
            Unfinished answered = runBatch(call, batch);
            if (repeatable && answered.player != nobody)
                game.appliedPosts.add(key, answered.player, now(), until);
            reach(game, FaultPoint::beforeCommit);
            return answered;
        });
        locked = std::chrono::steady_clock::now() - start;
    }
    reach(game, FaultPoint::afterCommit);
    if (answer.ranBefore)
        std::cerr << "a post that ran before came again once its answer was no longer kept" << std::endl;
    std::string text = answer.finish();
    // Kept for the player, whom no other can make forget it: an installation id is the client's to choose.
    if (repeatable && answer.player != nobody)
        claim.keep(digits(answer.player), seal(sent, text), now(), until);
    return {std::move(text), std::chrono::duration_cast<std::chrono::microseconds>(locked)};
}

} // namespace server
