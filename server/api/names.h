#pragma once

#include <string>

namespace server {

// A name as a player typed it, without its invisible characters, with one plain space wherever it had spaces, and
// none at either end.
std::string cleanName(const std::string& text);

// Whether it would pass for a house player's name, whatever the letter case, accents, look-alike letters and spacing.
bool readsLikeHouseName(const std::string& text);

} // namespace server
