#pragma once

#include "server/catalogue/catalogue.h"

namespace server {

// All that house players say, and so all that the translation service knows.
inline const std::vector<Localized> housePhrases{
    {"Hello! Ready for a match?", "Bonjour ! On fait une partie ?"},
    {"I never forget a tune.", "Je n’oublie jamais un air."},
    {"Well played! You have a good ear.", "Bien joué ! Tu as l’oreille fine."},
    {"That last one was on the tip of my tongue.", "J’avais le dernier sur le bout de la langue."},
    {"Pick any playlist you like.", "Choisis la playlist que tu veux."},
    {"Quiet, the film is starting!", "Chut, le film commence !"},
};

} // namespace server
