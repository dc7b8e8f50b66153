// One texture that gathers the interface's small pictures and glyphs as they are first drawn,
// so that a whole screen takes only a few draw calls.
#pragma once

#include "engine/render/Texture.h"

#include <map>

namespace tc {

class Atlas {
public:
    /// Larger textures are drawn from their own storage.
    static constexpr int kLargestEntry = 512;

    /// Where `texture`, halved `level` times, lies on the page. None when the page is full.
    std::optional<Rect> place(Texture& texture, int level);
    /// Whether the page holds it at any size.
    bool holds(const Texture& texture) const;
    /// Puts what has been placed since on the page. Each change to a page that has been drawn from forces the driver
    /// to finish what it was given to draw until then, so they are sent together, just before the page is used.
    void send();
    /// Forgets every entry, those not yet sent too.
    void clear();
    Texture& page() { return page_; }

private:
    struct Shelf {
        int bottom;
        int height;
        int filled;
    };

    std::optional<Size> reserve(Size size);

    Texture page_{{2048, 2048}, nullptr};
    std::map<std::pair<std::uint64_t, int>, Rect> entries_;
    std::vector<Shelf> shelves_;
    std::vector<std::pair<Size, Bitmap>> unsent_;
};

} // namespace tc
