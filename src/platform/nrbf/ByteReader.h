#pragma once

#include "platform/nrbf/Graph.h"

#include <bit>
#include <cstring>

namespace tc::nrbf {

static_assert(std::endian::native == std::endian::little, "The format's numbers are copied as they stand");

/// The format's numbers and strings. Reading past the end is a `FormatError`.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    template <class T> T read() {
        T value;
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }
    /// A 32-bit number that may not be negative.
    std::int32_t count();
    std::string_view string();
    Value primitive(Primitive type);

private:
    std::string_view take(std::size_t size);
    std::int64_t character();
    double decimal();

    std::string_view rest_;
};

} // namespace tc::nrbf
