/*
 * Steps a 64-bit state and scrambles it into 32-bit numbers, from which the other draws are
 * derived. Each draw moves the state on, so adding, dropping or reordering draws changes what
 * follows.
 */
#include "engine/core/Random.h"

#include <bit>

namespace tc {

Random::Random(std::uint64_t seed) {
    next();
    state_ += seed * 0x9E3779B97F4A7C15ULL;
    next();
}

std::uint32_t Random::next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales 32 random bits to the span without a division: for 3 to 7, a draw of 0x80000000 gives
    // 2, hence 5. The span stays below 2^32, so the product fits in 64 bits.
    return static_cast<int>(min + static_cast<std::int64_t>((next() * span) >> 32));
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

// Keeps 24 bits, as many as a float holds exactly; the largest, 0xFFFFFF, gives exactly 1.
float Random::value() { return static_cast<float>(next() >> 8) / 0xFFFFFF; }

Vec3 Random::insideUnitSphere() {
    // Points in the cube's corners are thrown away to keep the spread even, so the number of draws
    // varies from call to call.
    while (true) {
        const Vec3 point{range(-1.0F, 1.0F), range(-1.0F, 1.0F), range(-1.0F, 1.0F)};
        if (lengthSquared(point) <= 1) return point;
    }
}

Random& rng() {
    static Random generator;
    return generator;
}

} // namespace tc
