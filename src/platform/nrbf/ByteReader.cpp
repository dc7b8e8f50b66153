/*
 * Decodes primitive values and strings from a byte view that shrinks from the front. Every read
 * goes through `take`, which checks the bounds, so the methods above it need no checks of their
 * own. Strings come back as views into the original bytes, which must outlive them.
 */
#include "platform/nrbf/ByteReader.h"

#include <charconv>

namespace tc::nrbf {

std::string_view ByteReader::take(std::size_t size) {
    if (size > rest_.size()) throw FormatError{"the data ends early"};
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
}

std::int32_t ByteReader::count() {
    const auto value = read<std::int32_t>();
    if (value < 0) throw FormatError{"a count is negative"};
    return value;
}

std::string_view ByteReader::string() {
    // Seven bits of the length in each of up to five bytes, the lowest first.
    std::uint64_t length = 0;
    // The bytes 0xAC 0x02 give 0x2C + (2 << 7) = 300. A byte below 0x80 is the last; if the fifth
    // is not, the length is refused.
    for (unsigned shift = 0; shift < 35; shift += 7) {
        const std::uint64_t byte = read<std::uint8_t>();
        length |= (byte & 0x7FU) << shift;
        if (byte < 0x80) return take(length);
    }
    throw FormatError{"the length of a string has no end"};
}

std::int64_t ByteReader::character() {
    const auto lead = read<std::uint8_t>();
    // The leading ones of the first byte give the size, with none for ASCII. One alone marks a
    // continuation byte, which cannot start a character. 0xC3 0xA9 has size 2: 3 << 6 | 0x29 is
    // 233.
    const int size = std::countl_one(lead);
    if (size == 1 || size > 4) throw FormatError{"a character is not UTF-8"};
    std::uint32_t code = lead & (0x7FU >> size);
    for (int i = 1; i < size; ++i) code = code << 6U | (read<std::uint8_t>() & 0x3FU);
    return code;
}

double ByteReader::decimal() {
    const std::string_view digits = string();
    double value = 0;
    const auto parsed = std::from_chars(digits.begin(), digits.end(), value);
    // The whole string must be used up, so "1.5x" and an empty string are refused.
    if (parsed.ec != std::errc{} || parsed.ptr != digits.end()) throw FormatError{"a decimal is not a number"};
    return value;
}

Value ByteReader::primitive(Primitive type) {
    switch (type) {
    case Primitive::Boolean: return read<std::uint8_t>() != 0;
    case Primitive::Byte: return std::int64_t{read<std::uint8_t>()};
    case Primitive::SByte: return std::int64_t{read<std::int8_t>()};
    case Primitive::Int16: return std::int64_t{read<std::int16_t>()};
    case Primitive::UInt16: return std::int64_t{read<std::uint16_t>()};
    case Primitive::Int32: return std::int64_t{read<std::int32_t>()};
    case Primitive::UInt32: return std::int64_t{read<std::uint32_t>()};
    case Primitive::Int64:
    case Primitive::UInt64:
    case Primitive::TimeSpan:
    // All four keep their raw 64 bits as a signed number, so a UInt64 of 2^63 or more comes out
    // negative.
    case Primitive::DateTime: return read<std::int64_t>();
    case Primitive::Single: return double{read<float>()};
    case Primitive::Double: return read<double>();
    case Primitive::Char: return character();
    case Primitive::Decimal: return decimal();
    }
    throw FormatError{"a primitive is of an unknown type"};
}

} // namespace tc::nrbf
