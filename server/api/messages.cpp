#include "server/api/handlers.h"
#include "server/api/names.h"
#include "server/api/records.h"
#include "server/api/validation.h"

namespace server::requests {

constexpr std::size_t longestMessage = 140;

Json senders(Call& call, const Parameters&) {
    Json list = playerList(call, call.game.messenger.senders(call.me.id));
    for (Json& sender : list)
        sender["nb"] = sender["msg"].get<std::string>();
    return {{"tab_joueurs", list}};
}

// A refresh brings only the partner's new messages: the game shows the player's own as he sends them.
Json conversation(Call& call, const Parameters& in) {
    const Player partner = call.otherPlayer(in.text("code_adv").empty() ? in.text("id_fb") : in.text("code_adv"));
    const bool refresh = in.flag("maj");
    Json list = Json::array();
    for (const Message& message : call.game.messenger.read(call.me.id, partner.id))
        if (!refresh || message.unread)
            list.push_back({{"id", digits(message.id)},
                            {"exp", message.sender == partner.id ? "adv" : "moi"},
                            {"msg", message.text},
                            {"dh", formatTime(message.at)}});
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
