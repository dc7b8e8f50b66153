// Lets the scripted player loose on the practice pitches, and prints how the kick plays. Run it after tuning.
#include "client/ScratchFolder.h"
#include "client/ScriptedPlayer.h"

#include <glm/geometric.hpp>

namespace {

using namespace tc;

struct Named {
    const char* name;
    glm::vec3 point;
};

// World metres, with the goal's plane at z 0 and the ball on the negative side.
constexpr Named kSpots[] = {{"near", {0, 0, -16.5F}},
                            {"middle", {-6, 0, -23}},
                            {"far", {3, 0, -30}},
                            {"wide", {15, 0, -17}},
                            {"far wide", {-15, 0, -30}}};

struct Zone {
    const char* name;
    glm::vec2 from;
    glm::vec2 to;
};

/// Where the ball's centre can be in each area.
constexpr Zone kZones[] = {{"CornerLeft", {-3.35F, 1.7F}, {-2.6F, 2.1F}}, {"Top", {-2.1F, 1.7F}, {2.1F, 2.1F}},
                           {"CornerRight", {2.6F, 1.7F}, {3.35F, 2.1F}},  {"Left", {-3.35F, 0.4F}, {-2.6F, 1.35F}},
                           {"Normal", {-2.1F, 0.4F}, {2.1F, 1.35F}},      {"Right", {2.6F, 0.4F}, {3.35F, 1.35F}}};

// One game with a folder and a player of its own. The order of the members matters: the game is
// given the folder's path and the player holds a reference to the game, so they are built in this
// order and torn down in reverse.
struct Practice {
    ScratchFolder data;
    Playtest game;
    ScriptedPlayer player;

    Practice(const char* scene, int keeper, bool wall, float error = 0, unsigned seed = 1)
        : game(data.path(), {"--scene", scene}), player(game, {.error = error, .seed = seed}) {
        game.run("type keeper {}", keeper);
        // The d makes the flag 1 or 0, where plain braces would write true or false.
        game.run("type wall {:d}", wall);
    }

    void moveBall(glm::vec3 spot) {
        game.run("type spot {} {}", spot.x, spot.z);
        game.run("wait 0.1");
    }

    // Tries the middle of the zone's upper edge and then its four corners, until one kick is
    // judged to be in the zone. For CornerLeft the first target is (-2.975, 2.1).
    bool scores(glm::vec3 spot, const Zone& zone, Route route) {
        for (const glm::vec2& share : {glm::vec2{0.5F, 1}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}) {
            moveBall(spot);
            const bool planned = player.kickAt({zone.from + (zone.to - zone.from) * share, 0}, route);
            // An unplanned kick is still swiped but proves nothing about the route, so its verdict
            // is not waited for.
            if (planned && player.verdict()["area"] == zone.name) return true;
        }
        return false;
    }
};

void printReach() {
    Practice open{"Pitch", -1, false};
    Practice walled{"Pitch", -1, true};
    fmt::print("Areas reached: f with no wall, o over the wall, r round it\n{:10}", "");
    for (const Zone& zone : kZones) fmt::print("{:>13}", zone.name);
    for (const Named& spot : kSpots) {
        fmt::print("\n{:10}", spot.name);
        for (const Zone& zone : kZones) {
            // Three marks with the first padded to 11 make 13 characters, the width of a zone's
            // heading.
            fmt::print("{:>11}{}{}", open.scores(spot.point, zone, Route::Any) ? 'f' : '-',
                       walled.scores(spot.point, zone, Route::Over) ? 'o' : '-',
                       walled.scores(spot.point, zone, Route::Round) ? 'r' : '-');
        }
    }
}

void printBend() {
    Practice practice{"Pitch", -1, false};
    fmt::print("\n\nHow far a curved stroke takes the ball off the straight line, from 23 m\n");
    for (const StrokeShape& shape : {StrokeShape{}, {0.3F, 0.1F}, {0.45F, 0.2F, 0.08F}, {0.6F, 0.3F, 0.14F}}) {
        // Ball and target both lie at x 0, so the x that the ball shows on its way is the bend
        // itself.
        practice.moveBall({0, 0, -23});
        practice.player.kickAt({0, 1.5F, 0}, shape);
        float widest = 0;
        // Samples until the ball reaches the goal's plane, since z rises from -23 to 0.
        for (Json ball = practice.game.state()["ball"]["position"]; ball[2] < 0;
             ball = practice.game.state()["ball"]["position"]) {
            widest = std::max(widest, std::abs(ball[0].get<float>()));
            practice.game.run("wait 0.02");
        }
        fmt::print("  a bow of {:.0f}% of the screen in {} s: {:.2f} m\n", shape.bow * 100, shape.seconds, widest);
    }
}

void printScoring() {
    constexpr int kKicks = 40;
    constexpr float kErrors[] = {0, 0.01F, 0.02F, 0.035F};
    const struct {
        const char* scene;
        int keeper;
        bool wall;
        // Rows that give no number of their own get 40 kicks.
        int kicks = kKicks;
    } fields[] = {{"Pitch", 0, false},
                  {"Pitch", 5, true},
                  {"Pitch", 10, true},
                  {"PitchPenalty", 5, false},
                  {"PitchPosts", -1, false},
                  {"PitchBoard", 0, false},
                  {"PitchMovingBoard", 0, false},
                  {"PitchHoops", 0, false},
                  {"PitchSteelWall", -1, false},
                  {"PitchBoxes", -1, false, 5}};

    // 36 is the width of a row's label, 18 + 8 + 2 + 1 + 7, and each column's 12 is 7 + 1 + 3 + 1.
    // Change the formats together or the table goes out of line.
    fmt::print("\nPoints a kick, and share of goals, by the hand's error\n{:36}", "");
    for (const float error : kErrors) fmt::print("{:>12}", error);
    for (const auto& field : fields) {
        fmt::print("\n{:18} keeper {:2} {:7}", field.scene, field.keeper, field.wall ? "wall" : "");
        for (const float error : kErrors) {
            // A new game for each error, so totalGoals holds the points of this cell alone. The
            // seed is the same across the row.
            Practice practice{field.scene, field.keeper, field.wall, error};
            int goals = 0;
            for (int kick = 0; kick < field.kicks; ++kick) {
                practice.player.kickWell();
                goals += practice.player.verdict()["isGoal"] == true ? 1 : 0;
            }
            // The total is read once the player could kick again, so points that come in after the
            // last verdict are counted.
            practice.game.run("until 10 ready");
            const int points = practice.game.state()["level"]["totalGoals"];
            // Whole-number division drops the rest: 130 points in 40 kicks print as 3, and 27
            // goals as 67%.
            fmt::print("{:>7} {:3}%", points / field.kicks, 100 * goals / field.kicks);
        }
    }
    fmt::print("\n");
}

/// One kick should not bring the whole pyramid down.
void printPyramid() {
    fmt::print("\nThe box pyramid kick by kick, at an error of 0.02\n");
    for (unsigned seed = 1; seed <= 5; ++seed) {
        Practice practice{"PitchBoxes", -1, false, 0.02F, seed};
        int before = 0;
        fmt::print("  hand {}:", seed);
        for (int kick = 0; kick < 5; ++kick) {
            practice.player.kickWell();
            practice.player.verdict();
            // Boxes may go on falling after the verdict; what scores within this wait is credited
            // to the kick that caused it.
            practice.game.run("wait 3");
            const int points = practice.game.state()["level"]["totalGoals"];
            // totalGoals keeps growing, so a kick's share is the difference: totals of 4 and then
            // 7 print 4 and 3. After the last kick, before holds the sum.
            fmt::print("{:>5}", points - before);
            before = points;
        }
        fmt::print("  = {}\n", before);
    }
}

} // namespace

// An exception from any table, such as a kick that got no verdict, ends the run with exit code 1;
// the games are torn down as the stack unwinds.
int main() try {
    printReach();
    printBend();
    printScoring();
    printPyramid();
} catch (const std::exception& problem) {
    fmt::print(stderr, "marksman: {}\n", problem.what());
    return 1;
}
