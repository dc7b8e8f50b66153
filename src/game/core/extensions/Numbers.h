// Small operations on numbers. The two ends of a range may come in either order.
#pragma once

#include <algorithm>
#include <cmath>

namespace tc::Extensions2 {

template <class Number> Number ClampTo(Number value, Number min, Number max) {
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

template <class Number> Number ClampToPositive(Number value) { return value > 0 ? value : 0; }

inline float ClampToUnit(float value) { return value < 0 ? 0 : std::min(value, 1.0F); }

template <class Number> bool InRange(Number value, Number min, Number max) {
    return std::min(min, max) <= value && value <= std::max(min, max);
}

inline bool IsDefinite(float value) { return std::isfinite(value); }

/// Keeps this many significant digits; a half goes to its even neighbour.
inline float ToPrecision(float value, int digits) {
    if (value == 0) return 0;
    const double scale = std::pow(10.0, digits - std::ceil(std::log10(std::abs(double{value}))));
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

constexpr bool IsEven(int value) { return value % 2 == 0; }
constexpr bool IsOdd(int value) { return !IsEven(value); }

constexpr bool IsPrime(int value) {
    for (int divisor = 2; divisor <= value / divisor; ++divisor) {
        if (value % divisor == 0) return false;
    }
    return value >= 2;
}

/// `digitCount` decimal digits, after dropping the lowest `from`.
constexpr int GetDigits(int value, int from, int digitCount) {
    for (int i = 0; i < from && value != 0; ++i) value /= 10;
    long long modulus = 1;
    for (int i = 0; i < std::min(digitCount, 10); ++i) modulus *= 10;
    return static_cast<int>(value % modulus);
}

} // namespace tc::Extensions2
