/*
 * Models the kick closely enough to aim it. A stroke is laid out frame by frame, its flight is
 * stepped forward at the same frame rate, and the stroke's end is corrected until the flight meets
 * the target. The functions share no state, so a result depends on nothing but the arguments.
 */
#include "client/Stroke.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

// Metres per second for a stroke across the whole screen, as the pitch is tuned.
constexpr float kLift = 18.7F;
constexpr float kPress = 5.76F;
constexpr float kBend = 15.04F * 0.8F;
/// Of the screen's height.
constexpr float kShortestKick = 100.0F / 960;
constexpr float kGravity = 9.81F;
constexpr float kBallRadius = 0.16F;
constexpr float kFlickSeconds = 0.14F;
constexpr int kLongestFlightSeconds = 3;

bool onScreen(glm::vec2 point) { return glm::clamp(point, 0.01F, 0.99F) == point; }

/// A finger sets off briskly and slows towards the end of its stroke.
glm::vec2 arc(const StrokeShape& shape, glm::vec2 reach, float t) {
    // The first factor runs from 0 to 1 and is already 0.625 at half time; the second is 0 at both
    // ends and 1 in the middle, so the bow never moves the end.
    return reach * (t * (1.5F - 0.5F * t)) + glm::vec2{shape.bow, shape.loft} * (4 * t * (1 - t));
}

glm::vec2 hook(const StrokeShape& shape, glm::vec2 reach, float t) {
    // The share of the stroke spent flicking: 0.2 for 0.7 s. A hooked shape must last longer than
    // kFlickSeconds, or no time is left for the pull back.
    const float flick = kFlickSeconds / shape.seconds;
    const glm::vec2 overshoot{shape.bow, shape.loft};
    return (reach + overshoot) * std::min(t / flick, 1.0F) - overshoot * glm::smoothstep(flick, 1.0F, t);
}

} // namespace

std::vector<glm::vec2> traceStroke(const KickView& view, const StrokeShape& shape, glm::vec2 end) {
    const int frames = std::max(1, static_cast<int>(std::lround(shape.seconds * view.framesPerSecond)));
    const glm::vec2 reach = end - view.ballOnScreen;
    std::vector<glm::vec2> stroke;
    for (int frame = 0; frame <= frames; ++frame) {
        const float t = static_cast<float>(frame) / static_cast<float>(frames);
        stroke.push_back(view.ballOnScreen + (shape.hooked ? hook(shape, reach, t) : arc(shape, reach, t)));
    }
    return stroke;
}

std::vector<glm::vec3> predictFlight(const KickView& view, const std::vector<glm::vec2>& stroke) {
    // On a narrow screen the game goes by the height of a 9:16 one.
    const float stretch = std::max(1.0F, 9.0F / 16 / view.aspect);
    const auto kicks = [&](glm::vec2 point) {
        const glm::vec2 swipe = (point - stroke.front()) * glm::vec2{view.aspect, 1};
        return swipe.y > 0 && glm::length(swipe) * stretch >= kShortestKick;
    };
    // The first point that is above the start and far enough from it releases the ball; the points
    // after it bend the flight.
    auto finger = std::ranges::find_if(stroke, kicks);
    if (finger == stroke.end()) return {};

    const float aside = view.goalAside + (finger->x - view.goalOnScreen.x) * view.goalPlaneWidth;
    glm::vec3 velocity{view.speed * aside / view.distance, (finger->y - stroke.front().y) * stretch * kLift,
                       view.speed};
    std::vector<glm::vec3> flight{{0, kBallRadius, 0}};
    const float step = 1.0F / static_cast<float>(view.framesPerSecond);
    for (int frame = 0; frame < kLongestFlightSeconds * view.framesPerSecond; ++frame) {
        const glm::vec3 fall{0, -kGravity * step, 0};
        // Half of the frame's fall makes each step exact under constant gravity, whatever the
        // frame rate.
        flight.push_back(flight.back() + (velocity + fall / 2.0F) * step);
        velocity += fall;
        if (finger + 1 == stroke.end()) continue;
        const glm::vec2 move = finger[1] - finger[0];
        velocity += glm::vec3{move.x * kBend, move.y * stretch * (move.y > 0 ? kLift : kPress), 0};
        ++finger;
    }
    return flight;
}

std::optional<glm::vec3> flightAt(const std::vector<glm::vec3>& flight, float depth) {
    const auto past = std::ranges::find_if(flight, [depth](glm::vec3 ball) { return ball.z > depth; });
    // The mix below needs a point on each side of the depth, so a depth behind the start or beyond
    // the flight has no answer.
    if (past == flight.end() || past == flight.begin()) return std::nullopt;
    return glm::mix(past[-1], *past, (depth - past[-1].z) / (past->z - past[-1].z));
}

std::optional<glm::vec2> aimStroke(const KickView& view, const StrokeShape& shape, glm::vec3 target) {
    constexpr int kCorrections = 16;
    constexpr float kNearEnough = 0.08F;
    // Roughly how far the arrival shifts if the end moves by a whole screen: at 20 m and 20 m/s,
    // 18.7 m in height. It turns a miss into the next correction.
    const glm::vec2 metresPerScreen = glm::vec2{kBend, kLift} * (target.z / view.speed);
    glm::vec2 end{view.goalOnScreen.x, view.ballOnScreen.y + 0.4F};
    glm::vec2 miss{};
    for (int i = 0; i < kCorrections; ++i) {
        end += miss / metresPerScreen;
        const auto arrival = flightAt(predictFlight(view, traceStroke(view, shape, end)), target.z);
        if (!arrival) return std::nullopt;
        miss = glm::vec2{target - *arrival};
    }
    // Corrections are applied at the start of a pass, so miss still belongs to this very end.
    if (glm::length(miss) > kNearEnough || !std::ranges::all_of(traceStroke(view, shape, end), onScreen)) return {};
    return end;
}

} // namespace tc
