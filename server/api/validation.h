#pragma once

#include "server/catalogue/catalogue.h"

namespace server {

// The number of characters in a UTF-8 text.
std::size_t characterCount(const std::string& text);
std::string firstCharacters(const std::string& text, std::size_t count);

bool isEmail(const std::string& text);
bool isPasswordDigest(const std::string& text);
// Of a name cleaned with cleanName(); none may pass for a house player's.
bool isPlayerName(const std::string& text);
bool isPastDate(const std::string& text); // "yyyy-MM-dd"
bool isCountryCode(const std::string& text);
bool isFacebookId(const std::string& text);

// English for any code but French, in either letter case.
Language languageOf(const std::string& code);

inline constexpr std::size_t longestPlayerName = 20;

} // namespace server
