#pragma once

#include <string>

namespace server {

// Unpredictable hexadecimal text, two digits a byte.
std::string randomHex(std::size_t bytes);

// A plain hash, for looking up texts that are unguessable already.
std::string fingerprint(const std::string& text);

// Argon2id with a random salt, in libsodium's self-describing form.
std::string hashPassword(const std::string& password);
bool passwordMatches(const std::string& hash, const std::string& password);

} // namespace server
