/*
 * Makes and checks the server's secrets with libsodium: random tokens, hashes, sealed texts, a key
 * file and password hashes. Binary results leave as hexadecimal text through one helper, so they
 * can be stored and compared as plain strings. Whatever draws random bytes, hashes or encrypts
 * initialises the library first, so callers need no set-up of their own.
 */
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
// In bytes: each password being hashed takes 8 MiB meanwhile.
constexpr std::size_t passwordMemory = 8 << 20;

void initialise() {
    // A repeated call returns 1, not 0, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("cannot initialise libsodium");
}

std::string hex(const std::vector<unsigned char>& bytes) {
    std::string text(bytes.size() * 2, '\0');
    // The closing zero that sodium_bin2hex writes lands on the string's own terminator, hence the
    // + 1.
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
    // The key goes in as its characters, undecoded. libsodium takes 64 bytes at most, which the 64
    // digits from serverKey just fill.
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       reinterpret_cast<const unsigned char*>(key.data()), key.size());
    return hex(hash);
}

namespace {

std::vector<unsigned char> sealingKey(const std::string& secret) {
    // The prefix keeps this key different from fingerprint(secret), which hashes the bare secret
    // to the same length.
    const std::string domain = "seal\n" + secret;
    std::vector<unsigned char> key(crypto_secretbox_KEYBYTES);
    crypto_generichash(key.data(), key.size(), reinterpret_cast<const unsigned char*>(domain.data()), domain.size(),
                       nullptr, 0);
    return key;
}

} // namespace

std::string seal(const std::string& secret, const std::string& text) {
    initialise();
    // Nonce (24 bytes), tag (16), then the encrypted text: 100 bytes of text make 140 here and 280
    // digits once in hexadecimal.
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + text.size());
    // A fresh nonce each time, which unseal reads back from the front; reusing one under the same
    // key would expose the texts.
    randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(text.data()),
                          text.size(), box.data(), sealingKey(secret).data());
    return hex(box);
}

std::optional<std::string> unseal(const std::string& secret, const std::string& sealed) {
    initialise();
    std::vector<unsigned char> box(sealed.size() / 2);
    std::size_t length = 0;
    // The length is checked before the subtractions below, which would wrap round on anything
    // shorter than nonce and tag.
    if (sodium_hex2bin(box.data(), box.size(), sealed.data(), sealed.size(), nullptr, &length, nullptr) != 0 ||
        length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;
    std::string text(length - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    // Fails under another secret or if a single byte has changed, so a caller gets the exact text
    // or nothing.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(text.data()),
                                   box.data() + crypto_secretbox_NONCEBYTES, length - crypto_secretbox_NONCEBYTES,
                                   box.data(), sealingKey(secret).data()) != 0)
        return std::nullopt;
    return text;
}

bool sameSecret(const std::string& one, const std::string& other) {
    // sodium_memcmp reads equally many bytes from both, so the sizes must agree first.
    return one.size() == other.size() && sodium_memcmp(one.data(), other.data(), one.size()) == 0;
}

std::string serverKey(const std::filesystem::path& file) {
    constexpr std::size_t keyBytes = crypto_generichash_KEYBYTES;
    std::string key;
    std::getline(std::ifstream(file), key);
    // A missing, empty or otherwise sized first line falls through to a new key, which replaces
    // the file's content.
    if (key.size() == 2 * keyBytes)
        return key;
    key = randomHex(keyBytes);
    // Made owner-only before anything is written into it.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string line = key + '\n';
    // The key is returned only once it is on the disk, so that a restart finds the same one.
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
    // Salt and cost are read from the hash itself, so hashes made before a change of the constants
    // above still match.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace server
