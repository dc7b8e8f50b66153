/*
 * Keeps the clocks in one shared state: real time, game time, and a fixed-step time that chases
 * game time. beginFrame() advances the first two, then nextFixedStep() is to be called until it
 * returns false. While it returns true, delta() and now() answer for the fixed step, and the last
 * call turns them back.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace tc {

namespace {

struct {
    double startUtc = 0;
    double real = 0;
    double game = 0;
    double fixed = 0;
    float realDelta = 0;
    float gameDelta = 0;
    float scale = 1;
    float fixedStep = 0.02F;
    float maxFrameStep = 1.0F / 3;
    std::int64_t frame = 0;
    bool inFixedStep = false;
} state;

} // namespace

float Time::delta() { return state.inFixedStep ? state.fixedStep : state.gameDelta; }
float Time::realDelta() { return state.realDelta; }
double Time::now() { return state.inFixedStep ? state.fixed : state.game; }
double Time::real() { return state.real; }
double Time::deviceUtc() { return state.startUtc + state.real; }
std::int64_t Time::frame() { return state.frame; }
float Time::scale() { return state.scale; }
void Time::setScale(float scale) { state.scale = std::max(scale, 0.0F); }
float Time::fixedStep() { return state.fixedStep; }
// A step of zero would keep nextFixedStep() returning true for ever.
void Time::setFixedStep(float seconds) { state.fixedStep = std::max(seconds, 0.001F); }
void Time::setMaxFrameStep(float seconds) { state.maxFrameStep = seconds; }

void Time::reset(double utc) { state = {.startUtc = utc}; }

void Time::beginFrame(double seconds, bool gameRuns) {
    ++state.frame;
    state.real += seconds;
    state.realDelta = static_cast<float>(seconds);
    // The cap comes before the scale: a frame of 1 s at scale 2 gives 2/3 s of game time.
    state.gameDelta = gameRuns ? std::min(state.realDelta, state.maxFrameStep) * state.scale : 0;
    state.game += state.gameDelta;
}

void Time::skip(double seconds) { state.real += seconds; }

bool Time::nextFixedStep() {
    // With fixed at 1.00, a step of 0.02 and game at 1.05, it steps to 1.02 and 1.04, then stops,
    // leaving a fixedStepShare() of 0.5.
    state.inFixedStep = state.fixed + state.fixedStep <= state.game;
    if (state.inFixedStep) state.fixed += state.fixedStep;
    return state.inFixedStep;
}

float Time::fixedStepShare() { return static_cast<float>(state.game - state.fixed) / state.fixedStep; }

} // namespace tc
