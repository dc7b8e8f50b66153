// Chance. The game draws everything from one seeded generator, so a seed and an input replay a run.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace tc {

/// A PCG32 generator: the same numbers on every machine and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0);

    /// From `min` up to but never `max`; `min` when the range is empty.
    int range(int min, int max);
    /// From `min` to `max`, both possible.
    float range(float min, float max);
    /// From 0 to 1, both possible.
    float value();
    Vec3 insideUnitSphere();

    /// One element of a list that is not empty.
    template <class List> auto& pick(List& list) { return list.at(range(0, static_cast<int>(list.size()))); }

    std::uint32_t next();

private:
    std::uint64_t state_ = 0;
};

/// The game's generator. Art that must look the same in every run uses a `Random` of its own.
Random& rng();

} // namespace tc
