// A player's feel for the ball: which stroke of the finger sends it where.
// Lengths are in the kick's frame: the ball's spot is the origin, x is sideways, y up and z the line of the kick.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace tc {

/// What the screen tells of the kick to come. Screen points are fractions, from the bottom left.
struct KickView {
    glm::vec2 ballOnScreen;
    glm::vec2 goalOnScreen;
    /// Width over height.
    float aspect = 9.0F / 16;
    /// The goal's centre, and the metres there that the screen's width spans.
    float distance = 0;
    float goalAside = 0;
    float goalPlaneWidth = 0;
    float speed = 0;
    int framesPerSecond = 60;
};

struct StrokeShape {
    float seconds = 0.25F;
    /// How far the stroke bows out to the right, and rises above its end before coming down on it; screen fractions.
    float bow = 0;
    float loft = 0;
    /// A flick to the outermost point and then a pull back to the end, in place of one even arc.
    bool hooked = false;
};

/// The finger's place in each frame, from the ball to `end`.
std::vector<glm::vec2> traceStroke(const KickView& view, const StrokeShape& shape, glm::vec2 end);

/// The ball's place in each frame that follows the kick, as if nothing were in its way; empty if there is no kick.
std::vector<glm::vec3> predictFlight(const KickView& view, const std::vector<glm::vec2>& stroke);

/// Where a flight has come `depth` metres.
std::optional<glm::vec3> flightAt(const std::vector<glm::vec3>& flight, float depth);

/// Where a stroke of this shape must end for the ball to pass through `target`, if that is on the screen.
std::optional<glm::vec2> aimStroke(const KickView& view, const StrokeShape& shape, glm::vec3 target);

} // namespace tc
