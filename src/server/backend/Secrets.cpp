/*
 * Makes random tokens and two kinds of hash through libsodium. Tokens get a fast hash without
 * salt, which can be looked up by equality; passwords get a slow, salted one, which can only be
 * verified. Both password functions hold a `Turn` while they work, which bounds the memory in use.
 */
#include "server/backend/Secrets.h"

#include "server/backend/Refusal.h"

#include <sodium.h>

#include <array>
#include <chrono>
#include <semaphore>
#include <span>

namespace tc {

namespace {

constexpr unsigned kPasswordPasses = 2;
// In bytes: 19 MiB for a hash, so two at once take 38 MiB.
constexpr std::size_t kPasswordMemory = 19 << 20;
constexpr std::chrono::seconds kLongestQueue{3};
/// Hashes at once, each with its own memory.
constexpr std::ptrdiff_t kHashesAtOnce = 2;

std::string toHex(std::span<const unsigned char> bytes) {
    std::string hex(2 * bytes.size(), '\0');
    // The function also writes a closing null, hence the size plus one; it lands on the string's
    // own terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

/// A place among those hashing, given back when it goes.
class Turn {
public:
    // Waits up to three seconds. If it throws, the destructor does not run, so a place that was
    // never taken is not given back.
    Turn() {
        require(places().try_acquire_for(kLongestQueue), BackendError::kUnavailable,
                "Too many sign-ins at once; try again");
    }
    ~Turn() { places().release(); }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

private:
    static std::counting_semaphore<kHashesAtOnce>& places() {
        static std::counting_semaphore<kHashesAtOnce> all{kHashesAtOnce};
        return all;
    }
};

} // namespace

void prepareSecrets() {
    if (sodium_init() < 0) throw std::runtime_error{"There is no source of randomness"};
}

std::string newToken() {
    std::array<unsigned char, 32> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return toHex(bytes);
}

std::string hashSecret(std::string_view secret) {
    // 16 bytes, so 32 hex digits. Another size would no longer match the hashes already stored.
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return toHex(hash);
}

std::string hashPassword(std::string_view password) {
    const Turn turn;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // The result holds its salt and cost settings as text, so new settings leave older hashes
    // verifiable.
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), kPasswordPasses, kPasswordMemory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error{"There is no memory to hash a password"};
    }
    return hash.data();
}

bool passwordMatches(std::string_view password, const std::string& hash) {
    // Verifying costs as much memory as the hash did when it was made, so it waits for a place
    // too.
    const Turn turn;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace tc
