#pragma once

#include "server/game/game.h"

#include <httplib.h>

namespace server {

// The pages that the game opens in a browser or in its web view: store links, the partner sign-in, contact.
void addPageRoutes(httplib::Server& http, Game& game);

} // namespace server
