#pragma once

#include "platform/time/owner.h"

// Finishes start-up: downloads the settings, the countries and languages and, when needed, the translations, then
// initialises the services. It ends with PlayersManager::OnFacebookInitialized, unless its owner ends first.
void runStartUpChain(const Owner& owner);
