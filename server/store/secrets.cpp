#include "server/store/secrets.h"

#include <sodium.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

// A few milliseconds a login: enough for a server that only its own machine can reach.
constexpr unsigned passwordPasses = 2;
constexpr std::size_t passwordMemory = 8 << 20;

void initialise() {
    if (sodium_init() < 0)
        throw std::runtime_error("cannot initialise libsodium");
}

std::string hex(const std::vector<unsigned char>& bytes) {
    std::string text(bytes.size() * 2, '\0');
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

} // namespace

std::string randomHex(std::size_t bytes) {
    initialise();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return hex(random);
}

std::string fingerprint(const std::string& text) {
    initialise();
    std::vector<unsigned char> hash(crypto_generichash_BYTES);
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return hex(hash);
}

std::string keyedFingerprint(const std::string& key, const std::string& text) {
    initialise();
    std::vector<unsigned char> hash(crypto_generichash_BYTES);
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       reinterpret_cast<const unsigned char*>(key.data()), key.size());
    return hex(hash);
}

bool sameSecret(const std::string& one, const std::string& other) {
    return one.size() == other.size() && sodium_memcmp(one.data(), other.data(), one.size()) == 0;
}

std::string serverKey(const std::filesystem::path& file) {
    constexpr std::size_t keyBytes = crypto_generichash_KEYBYTES;
    std::string key;
    std::getline(std::ifstream(file), key);
    if (key.size() == 2 * keyBytes)
        return key;
    key = randomHex(keyBytes);
    // Made owner-only before anything is written into it.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string line = key + '\n';
    const bool written = descriptor >= 0 && write(descriptor, line.data(), line.size()) == ssize_t(line.size()) &&
                         fsync(descriptor) == 0;
    if (descriptor >= 0)
        close(descriptor);
    if (!written)
        throw std::runtime_error("cannot write the server's key to " + file.string());
    return key;
}

std::string hashPassword(const std::string& password) {
    initialise();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), passwordPasses, passwordMemory) != 0)
        throw std::runtime_error("cannot hash a password");
    return hash;
}

bool passwordMatches(const std::string& hash, const std::string& password) {
    initialise();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace server
