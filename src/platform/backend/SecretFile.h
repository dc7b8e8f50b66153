#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tc {

/// A device identifier or a token, in a file that only this user can read.
class SecretFile {
public:
    explicit SecretFile(std::string path) : path_(std::move(path)) {}

    /// None if the file is missing or holds anything else.
    std::optional<std::string> read() const;
    /// A failure is logged.
    void write(const std::string& secret) const;
    void remove() const;

private:
    std::string path_;
};

/// 64 hex digits from the system's own randomness.
std::string randomSecret();
/// 64 hex digits that stand for `secret` in public: the same secret gives the same digits, and the digits give
/// nothing of the secret away.
std::string publicDigest(std::string_view secret);

} // namespace tc
