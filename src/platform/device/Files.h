// Whole files, read with a limit and written so that a crash never leaves half of one.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tc {

/// Its text names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool fileExists(const std::string& path);

/// Throws a `FileError` for anything but a readable, regular file of at most `maxBytes`.
std::string readFile(const std::string& path, std::size_t maxBytes);

/// Whenever this is interrupted, the file holds either all of its old content or all of the new.
/// A failure is logged, keeps the old content and answers false.
bool writeFileAtomically(const std::string& path, std::string_view content);

/// Renames a file that cannot be understood, so that its successor does not destroy it. A failure is logged.
bool setFileAside(const std::string& path);

/// A failure is logged.
bool removeFile(const std::string& path);

} // namespace tc
