#include "server/api/records.h"

#include "server/api/stores.h"

namespace server {
namespace {

// The game packs the state of a conversation and its unread count into one number.
std::int64_t messengerState(Call& call, const Player& other) {
    constexpr int noMessenger = -996, switchedOff = -997, blockedByMe = -998, blocksMe = -999;
    Messenger& messenger = call.game.messenger;
    if (other.id == nobody)
        return noMessenger;
    if (messenger.block(call.me.id, other.id) != Block::None)
        return blockedByMe;
    if (!other.messengerOn)
        return switchedOff;
    if (messenger.block(other.id, call.me.id) != Block::None)
        return blocksMe;
    return messenger.unreadFrom(call.me.id, other.id);
}

} // namespace

Json playerRecord(Call& call, const Player& other) {
    return {{"code_adv", other.code},
            {"idfb_adv", other.facebookId},
            {"nom_adv", nameSeenIn(other, call.me.language)},
            {"pseudo_adv", nameSeenIn(other, call.me.language)},
            {"pays_adv", other.country},
            {"avatar_adv", other.avatar},
            {"msg", digits(messengerState(call, other))}};
}

Json playerList(Call& call, const std::vector<PlayerId>& ids) {
    Json list = Json::array();
    for (const PlayerId id : ids)
        list.push_back(playerRecord(call, call.game.players.get(id)));
    return list;
}

Json trackRecord(Call& call, const Track& track) {
    return {{"id_musique", track.id},
            {"lib_musique", call.say(track.tune->title)},
            {"id_film", track.work->id},
            {"lib_film", call.say(track.work->title)},
            {"url_musique", call.url("musiques/mp3_80/" + track.id + ".mp3")},
            // "Video" in the address is how the game tells a poster from a record cover.
            {"url_affiche", call.url("affiches/Video/" + track.work->id + "_OR.jpg")},
            {"duree_musique", digits(Catalogue::excerptSeconds)},
            {"fournisseur_musique", "0"}, // our own recording, from no store
            {"jaime", flag(call.game.tastes.likes(call.me.id, track.id))},
            {"synchro", syncState(call, track)},
            {"tab_liens", storeLinks(call, track)}};
}

Json storeLinks(Call& call, const Track& track) {
    Json links = Json::array();
    for (const StoreOffer& offer : storeOffers) {
        const std::string& code = sellsFilms(offer) ? track.work->id : track.id;
        links.push_back(
            {{"id_fournisseur", offer.provider},
             {"type", offer.type},
             {"url", call.url("consulte_lien.php?code=" + code + "&type=" + offer.type + "&store=" + offer.provider)}});
    }
    return links;
}

std::string syncState(Call& call, const Track& track) {
    return call.me.streaming && call.game.tastes.likes(call.me.id, track.id) ? "ok" : "non";
}

} // namespace server
