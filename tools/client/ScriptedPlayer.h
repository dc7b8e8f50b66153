// Takes kicks as a person would: it looks at the screen, plans a stroke that starts on the ball, and swipes it with a
// hand that is not quite steady. It speaks to the game only through the driver.
#pragma once

#include "client/Playtest.h"
#include "client/Stroke.h"

#include <random>

namespace tc {

/// How a shot gets past a wall.
enum class Route { Any, Over, Round };

struct PlayerSkill {
    /// The standard deviation of where a stroke ends, as a fraction of the screen. 0.01 is an expert, 0.02 a regular
    /// and 0.035 a beginner; at the goal, 0.01 is about 12 cm sideways and 18 cm in height.
    float error = 0;
    unsigned seed = 1;
    /// Must be the driver's `--fps`.
    int framesPerSecond = 60;
};

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(Playtest& game, const PlayerSkill& skill = {});

    // Each waits until the player can kick, and returns with the ball in the air.

    /// At a point of the world. False when no stroke takes that route there; the plainest one is then used anyway.
    bool kickAt(glm::vec3 target, Route route = Route::Any);
    /// With a stroke of this shape, whatever is in the way.
    bool kickAt(glm::vec3 target, const StrokeShape& shape);
    /// For the most points that the level offers: a top corner, the board, the bar, the hoops, a hole or the boxes.
    void kickWell();
    void kickWide() { kickAt({7, 3, 0}, StrokeShape{}); }

    /// Waits for the last kick's `isGoal` and `area`.
    Json verdict();

private:
    struct Plan {
        StrokeShape shape;
        glm::vec2 end;
        std::vector<glm::vec3> flight;
    };

    void look();
    glm::vec2 project(glm::vec3 point);
    glm::vec3 toKickFrame(glm::vec3 point) const;
    std::vector<glm::vec3> seen(const char* kind) const;

    std::optional<Plan> plan(glm::vec3 target, const StrokeShape& shape) const;
    /// The plainest stroke that takes the route.
    std::optional<Plan> plan(glm::vec3 target, Route route) const;
    bool takes(const Plan& plan, Route route) const;
    int hoopsPassed(const Plan& plan) const;
    std::vector<glm::vec3> bestTargets();
    glm::vec3 leadBoard();
    void swipe(Plan plan);
    void swipeAnyway(glm::vec3 target);

    Playtest& game_;
    PlayerSkill skill_;
    std::mt19937 random_;
    Json state_;
    KickView view_;
    glm::vec3 ball_;
    glm::vec3 forward_;
};

} // namespace tc
