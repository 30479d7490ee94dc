#include "server/api/handlers.h"
#include "server/api/names.h"
#include "server/api/records.h"
#include "server/api/validation.h"

namespace server::requests {

namespace {

constexpr std::size_t longestMessage = 140;

// At most half of the largest answer: the rest of the post's answer fits beside it.
constexpr std::size_t largestConversation = 512 * 1024;
// No message takes fewer bytes in an answer than this, so no more can fit.
constexpr std::size_t smallestMessage = 50;
// Beside the messages: the partner's code and the translations left.
constexpr std::size_t conversationHead = 256;

// A message as it is sent, {"id","exp","msg","dh"}, written straight away: a long conversation holds many.
std::string recordText(const Message& message, const Player& partner) {
    return R"({"id":")" + digits(message.id) + R"(","exp":")" + (message.sender == partner.id ? "adv" : "moi") +
           R"(","msg":)" + sentText(message.text) + R"(,"dh":")" + formatTime(message.at) + "\"}";
}

} // namespace

Json senders(Call& call, const Parameters&) {
    Json list = playerList(call, call.game.messenger.senders(call.me.id));
    for (Json& sender : list)
        sender["nb"] = sender["msg"].get<std::string>();
    return {{"tab_joueurs", list}};
}

namespace {

// The latest messages that fit in `room`, in their order, as the list is sent.
std::string latestThatFit(const std::vector<Message>& messages, const Player& partner, std::size_t room) {
    std::vector<std::string> latest;
    std::size_t size = 0;
    for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
        std::string made = recordText(*message, partner);
        size += made.size() + 1; // and a comma
        if (size > room)
            break;
        latest.push_back(std::move(made));
    }
    std::string list = "[";
    for (auto made = latest.rbegin(); made != latest.rend(); ++made)
        list += (list.size() > 1 ? "," : "") + std::move(*made);
    return list + ']';
}

} // namespace

// A refresh brings only the partner's new messages: the game shows the player's own as he sends them. However long the
// conversation has grown, it brings the latest messages that fit in the answer, in their order.
//
// Under the game's lock, a refresh reads the few messages that it brings, and an opening only where the conversation
// ends; the opening's messages are read once the lock is released, from the connection that needs none, up to that
// end, and the answer is made of them then. Messages are never taken back, and one that the reader forgets meanwhile
// may as well have been forgotten just after.
Json conversation(Call& call, const Parameters& in) {
    Game& game = call.game;
    const Player partner = call.otherPlayer(in.text("code_adv").empty() ? in.text("id_fb") : in.text("code_adv"));
    const std::size_t taken = std::min(call.room, largestConversation);
    const std::size_t room = taken - std::min(taken, conversationHead);
    const auto most = static_cast<std::int64_t>(room / smallestMessage);
    std::optional<std::vector<Message>> brought;
    std::int64_t end = 0;
    if (in.flag("maj"))
        brought = game.messenger.unread(call.me.id, partner.id, most);
    else
        end = game.messenger.latestIn(call.me.id, partner.id);
    game.messenger.markRead(call.me.id, partner.id);
    const auto write = [&game, brought = std::move(brought), end, reader = call.me.id, partner, most, room,
                        translations = call.me.translations] {
        const auto read = [&] {
            const std::scoped_lock lock(game.lookupMutex);
            return Messenger(game.lookups).copy(reader, partner.id, most, end);
        };
        std::string payload = sentText(Json{{"code_adv", partner.code}, {"cota_ec", digits(translations)}});
        payload.pop_back(); // its closing brace
        return payload + R"(,"tab_msg":)" + latestThatFit(brought ? *brought : read(), partner, room) + '}';
    };
    call.later = Call::Later{taken, std::move(write)};
    return noPayload();
}

Json sendMessage(Call& call, const Parameters& in) {
    const std::string text = withoutOverrides(in.text("msg"));
    require(!text.empty() && characterCount(text) <= longestMessage, Error::BadMessage);
    call.game.messenger.send(call.me, call.otherPlayer(in.text("code_adv")), text);
    return noPayload();
}

Json deleteConversation(Call& call, const Parameters& in) {
    call.game.messenger.forget(call.me.id, call.otherPlayer(in.text("code_adv")).id);
    return noPayload();
}

Json blockPlayer(Call& call, const Parameters& in) {
    const int level = in.integer("block");
    require(level == -1 || level == 1 || level == 2, Error::BadParameters);
    call.game.messenger.setBlock(call.me.id, call.otherPlayer(in.text("code_adv")).id,
                                 level == -1 ? Block::None : static_cast<Block>(level));
    return noPayload();
}

Json translationUsed(Call& call, const Parameters&) {
    return {{"cota_ec", digits(++call.me.translations)}};
}

} // namespace server::requests
