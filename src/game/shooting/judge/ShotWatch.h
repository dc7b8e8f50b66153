// Follows one shot, a frame at a time, until it is plain how it has ended.
#pragma once

#include "engine/core/Math.h"

namespace tc {

class ShotWatch {
public:
    enum class Sight {
        Flying,
        Goal,
        Out,       ///< Past the line and outside the goal, but it may yet come in.
        MissedOut, ///< It stayed out.
        MissedShort,
    };

    explicit ShotWatch(Vec3 spot = {}) : _posCur(spot) {}

    /// `goal` is the room inside the net; its near side is the goal line.
    Sight look(const Bounds& goal, Vec3 ball, Vec3 velocity, float elapsed);

private:
    bool fallsShort(Vec3 before, float speedSquared, float elapsed);

    Vec3 _posCur;
    float secondsOut_ = 0;
    float secondsStalled_ = 0;
    float secondsFailing_ = 0;
};

} // namespace tc
