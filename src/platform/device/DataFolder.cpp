/*
 * Settles which folder the game saves in, creates it and takes a lock on it that lasts as long as
 * the `DataFolder`. The constructor goes through these steps in that order.
 */
#include "platform/device/DataFolder.h"

#include "engine/core/Fault.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace tc {

namespace {

std::string usersFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // The XDG convention has relative paths ignored: `/data` gives `/data/topcorner`, while `data`
    // falls through to `HOME`.
    if (data && *data == '/') return fmt::format("{}/topcorner", data);
    const char* home = std::getenv("HOME");
    if (!home || *home == '\0') throw FatalError{"There is no home folder to save in: name one with --data-dir"};
    return fmt::format("{}/.local/share/topcorner", home);
}

std::string makeFolder(const std::string& path) {
    std::error_code problem;
    std::filesystem::create_directories(path, problem);
    if (problem) throw FatalError{fmt::format("Cannot make the data folder {}: {}", path, problem.message())};
    // Made absolute so that a later change of working directory does not redirect the files.
    return std::filesystem::absolute(path).string();
}

} // namespace

// `path_` is declared before `claim_`, so it is complete when the folder is opened. Without
// `O_CLOEXEC`, a program started by the game would inherit the descriptor and could hold the lock
// after the game has ended.
DataFolder::DataFolder(const std::string& path)
    : path_(makeFolder(path.empty() ? usersFolder() : path)),
      claim_(open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!claim_.valid())
        throw FatalError{fmt::format("Cannot open the data folder {}: {}", path_, std::strerror(errno))};
    // A lock on the folder itself needs no free space, and ends with the process however that ends.
    if (flock(claim_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FatalError{fmt::format("Top Corner is already running on the data folder {}: close that game, "
                                     "or name another folder with --data-dir",
                                     path_)};
    }
}

} // namespace tc
