/*
 * Turns players and tracks into the JSON pieces that other payloads are built from. A player's
 * record joins his own fields with one number for his conversation with the caller, taken from
 * maps that MessengerView loads when it is built. A list builds that view once and shares it
 * between its records, while a single record builds its own. A track's record depends on the
 * caller too, through his language, his likes and his streaming account.
 */
#include "server/api/records.h"

#include "server/api/stores.h"

#include <map>

namespace server {
namespace {

// What the caller's messenger says of the others, read once for a whole list.
struct MessengerView {
    std::map<PlayerId, Block> blockedByMe;
    std::map<PlayerId, Block> blockingMe;
    std::map<PlayerId, std::int64_t> unread;

    // The maps are a snapshot: a block or message that comes later does not show in this view.
    explicit MessengerView(Call& call)
        : blockedByMe(call.game.messenger.blocksBy(call.me.id)), blockingMe(call.game.messenger.blocksOf(call.me.id)),
          unread(call.game.messenger.unreadBySender(call.me.id)) {}

    // The game packs the state of a conversation and its unread count into one number.
    std::int64_t stateWith(const Player& other) const {
        // The special states are negative, so they cannot be mistaken for an unread count: 3
        // unread messages give 3. The first state that applies wins, so a player whom the caller
        // blocked shows as blocked even with his messenger off.
        constexpr int noMessenger = -996, switchedOff = -997, blockedByMe = -998, blocksMe = -999;
        if (other.id == nobody || other.isGuest())
            return noMessenger;
        // The constant above hides the member of the same name, hence this->.
        if (blocks(this->blockedByMe, other.id))
            return blockedByMe;
        if (!other.messengerOn)
            return switchedOff;
        if (blocks(blockingMe, other.id))
            return blocksMe;
        const auto found = unread.find(other.id);
        return found == unread.end() ? 0 : found->second;
    }

    // A player may be in the map with Block::None, so finding him is not enough.
    static bool blocks(const std::map<PlayerId, Block>& levels, PlayerId other) {
        const auto found = levels.find(other);
        return found != levels.end() && found->second != Block::None;
    }
};

// With room for the few fields that some lists add, as growing it copies what it holds.
Json record(Call& call, const Player& other, const MessengerView& messenger) {
    constexpr std::size_t fields = 7, added = 3;
    Json record = Json::object();
    auto& members = record.get_ref<Json::object_t&>();
    members.reserve(fields + added);
    std::string name = nameSeenIn(other, call.me.language);
    // emplace_back() does not look for an equal key, so the keys here must differ from one
    // another. A new field also needs a higher count in `fields`.
    members.emplace_back("code_adv", other.code);
    members.emplace_back("idfb_adv", other.facebookId);
    members.emplace_back("nom_adv", name);
    // The last use of the name, so it can be moved; the line before must copy it.
    members.emplace_back("pseudo_adv", std::move(name));
    members.emplace_back("pays_adv", other.country);
    members.emplace_back("avatar_adv", other.avatar);
    members.emplace_back("msg", digits(messenger.stateWith(other)));
    return record;
}

} // namespace

Json playerRecord(Call& call, const Player& other) {
    // Loads all three messenger maps for one player. For several players, playerList() loads them
    // once.
    return record(call, other, MessengerView(call));
}

Json playerList(Call& call, const std::vector<PlayerId>& ids) {
    const MessengerView messenger(call);
    Json list = Json::array();
    list.get_ref<Json::array_t&>().reserve(ids.size());
    for (const Player& other : call.game.players.shown(ids))
        list.push_back(record(call, other, messenger));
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
        // A film offer is looked up by the work and a music offer by the track: the Deezer entry
        // gives the track's id with type=1 and store=4.
        const std::string& code = sellsFilms(offer) ? track.work->id : track.id;
        links.push_back(
            {{"id_fournisseur", offer.provider},
             {"type", offer.type},
             {"url", call.url("consulte_lien.php?code=" + code + "&type=" + offer.type + "&store=" + offer.provider)}});
    }
    return links;
}

// Worked out from the two flags at each call; no state of its own is kept for a track.
std::string syncState(Call& call, const Track& track) {
    return call.me.streaming && call.game.tastes.likes(call.me.id, track.id) ? "ok" : "non";
}

} // namespace server
