#pragma once

#include <string>

namespace server {

// A name as a player typed it, in its composed form (NFC), with one plain space wherever it had spaces and none at
// either end, and without direction marks and isolates. Joiners, selectors and tags stay: they are part of what is
// drawn. Bidirectional overrides stay too, for holdsForbiddenCharacter() to find.
std::string cleanName(const std::string& text);

// Controls, bidirectional overrides, non-characters and private-use characters, which no name may hold.
bool holdsForbiddenCharacter(const std::string& text);

// Whether anything of it takes room on a screen.
bool showsSomething(const std::string& text);

// Whether it would pass for a house player's name, as typed or in capitals, whatever its accents, its letters that look
// or sound like others or are framed, the digits and symbols standing for letters beside them, the brackets and the
// spaces between single letters: whether a word of it, set off by a bracket, or by a symbol on each side, reads as the
// house's. It is judged on the compatibility form (NFKC); the name is kept as typed.
bool readsLikeHouseName(const std::string& text);

// A message without NUL and without the bidirectional overrides that would turn the text shown after it.
std::string withoutOverrides(const std::string& text);

} // namespace server
