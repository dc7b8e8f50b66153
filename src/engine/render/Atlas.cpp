/*
 * Packs bitmaps onto shelves, which are rows of fixed height filled from left to right. Placing
 * answers with coordinates at once but only queues the pixels, so send must run before the page is
 * drawn from. Room is not given back singly: clear drops everything, and rectangles handed out
 * earlier no longer hold.
 */
#include "engine/render/Atlas.h"

#include <GLES3/gl3.h>

namespace tc {

std::optional<Rect> Atlas::place(Texture& texture, int level) {
    const std::pair key{texture.serial(), level};
    if (const auto known = entries_.find(key); known != entries_.end()) return known->second;

    Bitmap pixels = texture.takePixels();
    for (int i = 0; i < level; ++i) pixels = pixels.halved();
    pixels = pixels.bordered();
    const auto corner = reserve(pixels.size);
    if (!corner) return std::nullopt;

    // Steps over the border. The extent stays unrounded: a side of 5 halved once takes up 3
    // pixels, of which 2.5 count.
    const Vec2 origin = *corner + 1;
    const Vec2 extent = Vec2{texture.size()} / static_cast<float>(1 << level);
    unsent_.push_back({*corner, std::move(pixels)});
    return entries_[key] = {origin / Vec2{page_.size()}, (origin + extent) / Vec2{page_.size()}};
}

bool Atlas::holds(const Texture& texture) const {
    // Keys sort by serial and then level, so this finds the texture's smallest level, or else
    // another texture's entry.
    const auto first = entries_.lower_bound({texture.serial(), 0});
    return first != entries_.end() && first->first.first == texture.serial();
}

void Atlas::send() {
    if (unsent_.empty()) return;
    page_.bind();
    for (const auto& [corner, pixels] : unsent_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.pixels.data());
    }
    unsent_.clear();
}

void Atlas::clear() {
    unsent_.clear();
    entries_.clear();
    shelves_.clear();
}

std::optional<Size> Atlas::reserve(Size size) {
    // Rounded up to a multiple of 16: a height of 20 becomes 32 and accepts shelves from 32 up to
    // 32 * 5 / 4 + 16 = 56.
    const int height = (size.y + 15) / 16 * 16;
    // The lowest shelf with room that is not much taller: pictures of many heights share shelves, and the page
    // lasts longer before it must be cleared.
    auto shelf = shelves_.end();
    for (auto each = shelves_.begin(); each != shelves_.end(); ++each) {
        const bool fits =
            each->height >= height && each->height <= height * 5 / 4 + 16 && each->filled + size.x <= page_.size().x;
        if (fits && (shelf == shelves_.end() || each->height < shelf->height)) shelf = each;
    }
    if (shelf == shelves_.end()) {
        const int bottom = shelves_.empty() ? 0 : shelves_.back().bottom + shelves_.back().height;
        if (bottom + height > page_.size().y) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {bottom, height, 0});
    }
    return Size{std::exchange(shelf->filled, shelf->filled + size.x), shelf->bottom};
}

} // namespace tc
