/*
 * Reads, replaces, renames and deletes whole files. A replacement is written in full to a draft
 * beside the target, flushed and renamed over it, and then the folder is flushed; that order keeps
 * the old content in place until the new is complete. Reading throws on failure, while the
 * functions that change files log it and answer false.
 */
#include "platform/device/Files.h"

#include "engine/core/Log.h"
#include "platform/device/Descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace tc {

namespace {

bool writeToDisk(const std::string& path, std::string_view content) {
    // Whatever an interrupted write left under this name is not to be followed or waited on.
    unlink(path.c_str());
    // `O_EXCL` refuses a name that has reappeared since the `unlink`, links included. The mode
    // gives access to the owner alone, which `SecretFile` relies on.
    const Descriptor file{open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR)};
    if (!file.valid()) return false;
    while (!content.empty()) {
        const ssize_t written = write(file.get(), content.data(), content.size());
        // A write may be interrupted or take just part of the content: of 10 bytes, 6 may go now
        // and the other 4 in the next round.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    // Without this, a power cut after the rename could leave the new name on a file whose content
    // never reached the disk.
    return fsync(file.get()) == 0;
}

/// A rename outlasts a power cut only once the folder itself is on the disk.
void flushFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // `a/b.json` gives `a/`, `/b.json` gives `/`, and a bare `b.json` gives the working directory.
    const std::string name = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const Descriptor folder{open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.valid()) fsync(folder.get());
}

} // namespace

bool fileExists(const std::string& path) {
    struct stat status {};
    // `lstat` does not follow links, so a link that points nowhere still counts as existing.
    return lstat(path.c_str(), &status) == 0;
}

std::string readFile(const std::string& path, std::size_t maxBytes) {
    const auto failure = [&](const char* reason) { return FileError{fmt::format("cannot read {}: {}", path, reason)}; };
    // `O_NONBLOCK` keeps a named pipe from holding up the opening; the check for a regular file
    // then turns it away.
    const Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat status {};
    if (!file.valid() || fstat(file.get(), &status) != 0) throw failure(std::strerror(errno));
    if (!S_ISREG(status.st_mode)) throw failure("it is not a file");
    if (static_cast<std::size_t>(status.st_size) > maxBytes) throw failure("it is too large");

    std::string content(status.st_size, '\0');
    for (std::size_t filled = 0; filled < content.size();) {
        const ssize_t count = read(file.get(), &content[filled], content.size() - filled);
        // The file has shrunk since its size was taken. Without this the loop would never end.
        if (count == 0) throw failure("it ends early");
        if (count < 0 && errno != EINTR) throw failure(std::strerror(errno));
        if (count > 0) filled += count;
    }
    return content;
}

bool writeFileAtomically(const std::string& path, std::string_view content) {
    const std::string draft = path + ".new";
    if (!writeToDisk(draft, content) || rename(draft.c_str(), path.c_str()) != 0) {
        // Logged before the `unlink`, which could change `errno`.
        log::error("Could not write {}: {}", path, std::strerror(errno));
        unlink(draft.c_str());
        return false;
    }
    flushFolderOf(path);
    return true;
}

bool setFileAside(const std::string& path) {
    std::string aside = path + ".unreadable";
    // Earlier copies are kept: the names tried are `.unreadable`, then `.unreadable-2`,
    // `.unreadable-3` and so on.
    for (int copy = 2; fileExists(aside); ++copy) aside = fmt::format("{}.unreadable-{}", path, copy);
    if (rename(path.c_str(), aside.c_str()) != 0) {
        log::error("Could not set {} aside: {}", path, std::strerror(errno));
        return false;
    }
    log::info("Kept the unreadable file as {}", aside);
    return true;
}

bool removeFile(const std::string& path) {
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    log::error("Could not delete {}: {}", path, std::strerror(errno));
    return false;
}

} // namespace tc
