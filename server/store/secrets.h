#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace server {

// Unpredictable hexadecimal text, two digits a byte.
std::string randomHex(std::size_t bytes);

// A plain hash, for looking up texts that are unguessable already.
std::string fingerprint(const std::string& text);

// A hash that only the holder of the key can make, or check.
std::string keyedFingerprint(const std::string& key, const std::string& text);

// Encrypts with a key drawn from `secret`: only who knows the secret can read the text again.
std::string seal(const std::string& secret, const std::string& text);
std::optional<std::string> unseal(const std::string& secret, const std::string& sealed);

// Compares in a time that does not depend on where two secrets differ.
bool sameSecret(const std::string& one, const std::string& other);

// The server's own key, read from that file, or made and written there, readable by its owner only, on first start.
std::string serverKey(const std::filesystem::path& file);

// Argon2id with a random salt, in libsodium's self-describing form.
std::string hashPassword(const std::string& password);
bool passwordMatches(const std::string& hash, const std::string& password);

} // namespace server
