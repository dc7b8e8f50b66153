#include "engine/render/Atlas.h"

#include <GLES3/gl3.h>

namespace tc {

std::optional<Rect> Atlas::place(const Texture& texture, int level) {
    const std::pair key{texture.serial(), level};
    if (const auto known = entries_.find(key); known != entries_.end()) return known->second;

    Bitmap pixels = texture.premultipliedPixels();
    for (int i = 0; i < level; ++i) pixels = pixels.halved();
    pixels = pixels.bordered();
    const auto corner = reserve(pixels.size);
    if (!corner) return std::nullopt;

    page_.bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.pixels.data());
    const Vec2 origin = *corner + 1;
    const Vec2 extent = Vec2{texture.size()} / static_cast<float>(1 << level);
    return entries_[key] = {origin / Vec2{page_.size()}, (origin + extent) / Vec2{page_.size()}};
}

void Atlas::clear() {
    entries_.clear();
    shelves_.clear();
}

std::optional<Size> Atlas::reserve(Size size) {
    const int height = (size.y + 15) / 16 * 16;
    auto shelf = std::ranges::find_if(
        shelves_, [&](const Shelf& each) { return each.height == height && each.filled + size.x <= page_.size().x; });
    if (shelf == shelves_.end()) {
        const int bottom = shelves_.empty() ? 0 : shelves_.back().bottom + shelves_.back().height;
        if (bottom + height > page_.size().y) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {bottom, height, 0});
    }
    return Size{std::exchange(shelf->filled, shelf->filled + size.x), shelf->bottom};
}

} // namespace tc
