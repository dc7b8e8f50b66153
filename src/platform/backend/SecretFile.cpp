/*
 * Keeps a secret as the first line of a file, draws new ones and derives the digits shown in their
 * place. What is read back must pass `isValidSecret`, so a damaged file looks the same to the
 * caller as a missing one.
 */
#include "platform/backend/SecretFile.h"

#include "engine/core/Fault.h"
#include "platform/device/Files.h"
#include "protocol/Names.h"

#include <sodium.h>

#include <array>
#include <fstream>
#include <string_view>

namespace tc {

std::optional<std::string> SecretFile::read() const {
    std::string secret;
    // A file that cannot be opened leaves `secret` empty, and `getline` drops the newline that
    // `write` adds.
    std::getline(std::ifstream{path_}, secret);
    return isValidSecret(secret) ? std::optional{secret} : std::nullopt;
}

void SecretFile::write(const std::string& secret) const { writeFileAtomically(path_, secret + '\n'); }

void SecretFile::remove() const {
    if (fileExists(path_)) removeFile(path_);
}

std::string randomSecret() {
    // A repeated `sodium_init` answers 1, which is no failure, so the test is for a negative
    // result.
    if (sodium_init() < 0) throw FatalError{"There is no source of randomness"};
    std::array<unsigned char, 32> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::string hex(2 * bytes.size(), '\0');
    // Two digits a byte: 32 bytes give 64. The extra 1 is for the closing zero, which lands on the
    // string's own terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

std::string publicDigest(std::string_view secret) {
    if (sodium_init() < 0) throw FatalError{"The digest cannot be worked out"};
    // Keyed, so that it matches no other digest of the same secret, such as the one the server keeps.
    constexpr std::string_view kKey = "Top Corner public name";
    static_assert(kKey.size() >= crypto_generichash_KEYBYTES_MIN);
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), reinterpret_cast<const unsigned char*>(kKey.data()), kKey.size());
    std::string hex(2 * digest.size(), '\0');
    sodium_bin2hex(hex.data(), hex.size() + 1, digest.data(), digest.size());
    return hex;
}

} // namespace tc
