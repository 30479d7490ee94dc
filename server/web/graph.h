#pragma once

#include "server/game/game.h"

#include <httplib.h>

namespace server {

// The Graph reads of the game's Facebook stand-in, under /graph, and the picture script.
void addGraphRoutes(httplib::Server& http, Game& game);

} // namespace server
