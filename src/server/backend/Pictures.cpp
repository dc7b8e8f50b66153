#include "server/backend/Pictures.h"

#include "protocol/Badge.h"

#include <stb/stb_image_write.h>

#include <stdexcept>

namespace tc {

std::string pictureOf(std::string_view name) {
    const std::vector<std::uint32_t> pixels = paintBadge(name, kPicturePixels);
    std::string png;
    const auto append = [](void* out, void* bytes, int count) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
    };
    // The badge's bottom row comes first. Whoever writes a PNG in this process flips the same way.
    stbi_flip_vertically_on_write(1);
    constexpr int kStride = kPicturePixels * 4;
    if (stbi_write_png_to_func(append, &png, kPicturePixels, kPicturePixels, 4, pixels.data(), kStride) == 0) {
        throw std::runtime_error{"The picture could not be encoded"};
    }
    return png;
}

} // namespace tc
