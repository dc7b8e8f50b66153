#pragma once

#include "platform/device/Descriptor.h"

#include <string>
#include <string_view>

namespace tc {

/// Where the game keeps its files. It belongs to one running game at a time.
class DataFolder {
public:
    /// Makes and claims the folder; an empty path is the user's own, by the XDG convention.
    /// One that cannot be made, or that another game holds, is a `FatalError`.
    explicit DataFolder(const std::string& path);

    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + '/' + std::string{name}; }

private:
    std::string path_;
    Descriptor claim_;
};

} // namespace tc
