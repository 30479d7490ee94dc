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

Json record(const Message& message, const Player& partner) {
    return {{"id", digits(message.id)},
            {"exp", message.sender == partner.id ? "adv" : "moi"},
            {"msg", message.text},
            {"dh", formatTime(message.at)}};
}

} // namespace

Json senders(Call& call, const Parameters&) {
    Json list = playerList(call, call.game.messenger.senders(call.me.id));
    for (Json& sender : list)
        sender["nb"] = sender["msg"].get<std::string>();
    return {{"tab_joueurs", list}};
}

// A refresh brings only the partner's new messages: the game shows the player's own as he sends them. However long the
// conversation has grown, it brings the latest messages that fit in the answer, in their order.
Json conversation(Call& call, const Parameters& in) {
    const Player partner = call.otherPlayer(in.text("code_adv").empty() ? in.text("id_fb") : in.text("code_adv"));
    const bool refresh = in.flag("maj");
    const std::size_t room = std::min(call.room, largestConversation) - std::min(call.room, conversationHead);
    const auto messages =
        call.game.messenger.read(call.me.id, partner.id, static_cast<std::int64_t>(room / smallestMessage));
    std::vector<Json> latest;
    std::size_t size = 0;
    for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
        if (refresh && !message->unread)
            continue;
        Json made = record(*message, partner);
        size += sentText(made).size() + 1; // and a comma
        if (size > room)
            break;
        latest.push_back(std::move(made));
    }
    Json list = Json::array();
    for (auto made = latest.rbegin(); made != latest.rend(); ++made)
        list.push_back(std::move(*made));
    return {{"code_adv", partner.code}, {"cota_ec", digits(call.me.translations)}, {"tab_msg", list}};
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
