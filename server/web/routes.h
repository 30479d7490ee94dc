#pragma once

#include "server/game/game.h"

#include <httplib.h>

namespace server {

// Everything that the server answers. The game and the options must outlive it.
void addRoutes(httplib::Server& http, Game& game, const Options& options);

} // namespace server
