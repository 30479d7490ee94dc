/*
 * Lists the catalogue's promos for the game's banners, in catalogue order, with the picture
 * address picked in the caller's language.
 */
#include "server/api/handlers.h"

namespace server::requests {

Json promos(Call& call, const Parameters&) {
    constexpr const char* inGameAction = "2";
    // An explicit array, so that a catalogue without promos gives [] and not null.
    Json list = Json::array();
    for (const Promo& promo : call.game.catalogue.promos())
        list.push_back({{"id", promo.id},
                        {"type_banniere", "distante"},
                        // The game puts its own protocol in front.
                        {"url_image", call.host + "/images/promos/" + promo.id + call.say({"_en.png", "_fr.png"})},
                        {"type_action", inGameAction},
                        {"action_clic", promo.action},
                        {"tps_aff", "12"}});
    return {{"tab_promos", list}};
}

} // namespace server::requests
