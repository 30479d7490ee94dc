#pragma once

#include <string>

namespace server {

// A name as a player typed it, without the characters that take no room, with one plain space wherever it had spaces,
// and none at either end. Joiners stay where they change what is drawn (in a conjunct, between letters that join, in an
// emoji), as does an emoji's presentation selector. Bidirectional overrides stay, for holdsForbiddenCharacter() to
// find.
std::string cleanName(const std::string& text);

// Controls, bidirectional overrides, non-characters and private-use characters, which no name may hold.
bool holdsForbiddenCharacter(const std::string& text);

// Whether it would pass for a house player's name, as typed or in capitals, whatever its accents, look-alike letters,
// digits standing for letters, brackets and spacing: whether a word of it, set off by brackets, reads as the house's.
bool readsLikeHouseName(const std::string& text);

// A message without NUL and without the bidirectional overrides that would turn the text shown after it.
std::string withoutOverrides(const std::string& text);

} // namespace server
