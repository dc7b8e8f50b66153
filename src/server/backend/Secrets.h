// Tokens, and the hashes that the database holds in place of every secret.
#pragma once

#include <string>
#include <string_view>

namespace tc {

/// Call it once before the rest.
void prepareSecrets();

/// 64 random hex digits.
std::string newToken();
/// For tokens and device identifiers, which are too random to be guessed from a fast hash.
std::string hashSecret(std::string_view secret);

// Argon2id. One runs at a time, to bound the memory; a call that finds a long queue is refused.
std::string hashPassword(std::string_view password);
bool passwordMatches(std::string_view password, const std::string& hash);

} // namespace tc
