// The engine's clock, in seconds. Game time is scaled and can stop; real time never does.
#pragma once

#include <cstdint>

namespace tc {

enum class TimeBase { Game, Real };

class Time {
public:
    /// Game seconds since the last frame; the fixed step inside a fixed hook.
    static float delta();
    static float realDelta();
    static float delta(TimeBase base) { return base == TimeBase::Game ? delta() : realDelta(); }

    static double now();
    /// Seconds since start-up, those spent in the background included.
    static double real();
    static double now(TimeBase base) { return base == TimeBase::Game ? now() : real(); }
    /// The device's clock: seconds since 1970, UTC.
    static double deviceUtc();
    static std::int64_t frame();

    static float scale();
    static void setScale(float scale);
    static float fixedStep();
    static void setFixedStep(float seconds);
    /// A longer frame counts as only this much game time.
    static void setMaxFrameStep(float seconds);

private:
    friend class World;
    friend class Engine;

    static void reset(double utc);
    static void beginFrame(double seconds, bool gameRuns);
    static void skip(double seconds);
    /// Enters the next fixed step, or leaves the last one and answers false.
    static bool nextFixedStep();
    /// How far the frame is past the last fixed step, as a share of a step.
    static float fixedStepShare();
};

} // namespace tc
