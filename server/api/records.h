#pragma once

#include "server/api/call.h"

// Pieces that several payloads share.
namespace server {

// Another player, as the caller sees him. Payloads read his name as `nom_adv` or as `pseudo_adv`: both are there.
Json playerRecord(Call& call, const Player& other);
Json playerList(Call& call, const std::vector<PlayerId>& ids);

// A track with its film, its addresses, its links and whether the caller likes it.
Json trackRecord(Call& call, const Track& track);

// The stores that offer a track or its film.
Json storeLinks(Call& call, const Track& track);

// Whether the caller's like has reached his streaming account.
std::string syncState(Call& call, const Track& track);

} // namespace server
