/*
 * Kicks the ball in running games and checks where it ended, or what it scored, against what was
 * aimed at. Each game starts on a scratch folder of its own, so nothing carries over from one to
 * the next. Typed commands set up ball, keeper and wall, then a `ScriptedPlayer`, or in one test a
 * bare swipe, makes the kick. Both reads of a kick's outcome from `state()` wait for the game to
 * be ready again, since a kick under way has no result yet.
 */
#include "client/ScriptedPlayer.h"
#include "support/TestGame.h"

namespace tc {

namespace {

// An area's name, spelled as the game's verdict spells it, and a point in the plane z = 0 that a
// kick is aimed at to earn that verdict.
struct Aim {
    const char* area;
    glm::vec3 point;
};

constexpr Aim kAims[] = {
    {"CornerLeft", {-3, 2.05F, 0}}, {"Top", {0, 2.05F, 0}},      {"CornerRight", {3, 2.05F, 0}},
    {"Left", {-3, 1.25F, 0}},       {"Normal", {1.6F, 1.3F, 0}}, {"Right", {3, 1.25F, 0}},
};

// Waits for the game to be ready before it sets the spot, so it may be called straight after a
// kick.
void moveBall(Playtest& game, glm::vec2 spot) {
    game.run("until 10 ready");
    game.run("type spot {} {}", spot.x, spot.y);
    game.run("wait 0.1");
}

/// From the spots that the pitch draws, or from one spot when it is given.
int pointsAfter(const char* scene, int kicks, std::optional<glm::vec2> spot = {}, const PlayerSkill& skill = {}) {
    const ScratchFolder data;
    TestGame game{data, {"--scene", scene}};
    game.run("type keeper -1");
    ScriptedPlayer player{game, skill};
    for (int kick = 0; kick < kicks; ++kick) {
        if (spot) moveBall(game, *spot);
        player.kickWell();
    }
    game.run("until 10 ready");
    // Despite its name this holds points, not a count of goals: four penalties are expected to
    // bring 400.
    return game.state()["level"]["totalGoals"];
}

TEST(Pitch, ASwipeFromTheBallReachesEveryAreaFromNearFarAndWide) {
    const ScratchFolder data;
    TestGame game{data, {"--scene", "Pitch"}};
    game.run("type keeper -1");
    ScriptedPlayer player{game};
    for (const char* wall : {"wall 0", "wall 1"}) {
        game.run("type {}", wall);
        // Two walls, three spots and six aims make 36 kicks in one game, so the ball is set anew
        // before each.
        for (const glm::vec2& spot : {glm::vec2{0, -16.5F}, {-3, -30}, {15, -17}}) {
            for (const Aim& aim : kAims) {
                moveBall(game, spot);
                player.kickAt(aim.point);
                EXPECT_EQ(player.verdict()["area"].get<std::string>(), aim.area)
                    << wall << " from " << spot.x << ", " << spot.y;
            }
        }
    }
}

TEST(Pitch, AFireballIsOfferedOnlyWhereItMultipliesThePoints) {
    // A free kick, the boxes and a shoot-out.
    for (const auto& [level, offered] : {std::pair{"2", true}, {"7", false}, {"12", false}}) {
        const ScratchFolder data;
        TestGame game{data, {"--level", level}};
        // The shoot-out first shows its bracket, so this does not wait for the kick.
        game.run("wait 3");
        EXPECT_EQ(game.shows("Canvas/Fireball"), offered) << "level " << level;
    }
}

TEST(Pitch, AStraightSwipeSendsTheBallWhereItEndsOnEveryPhone) {
    for (const char* size : {"540x960", "540x1260"}) {
        const ScratchFolder data;
        TestGame game{data, {"--scene", "Pitch", "--size", size}};
        game.run("type keeper -1");
        for (const glm::vec2& spot : {glm::vec2{0, -19}, {-8, -25}}) {
            moveBall(game, spot);
            game.run("until 10 ready");
            // Both ends are projected from the world to the screen anew for each size and spot, so
            // the swipe runs from the ball to the same place in the goal whatever the phone's
            // shape.
            const Json from = game.run("project {} 0.16 {}", spot.x, spot.y)["point"];
            const Json to = game.run("project 2.9 1.9 0")["point"];
            game.run("swipe 0.22 {} {} {} {}", from[0].dump(), from[1].dump(), to[0].dump(), to[1].dump());
            game.run("until 10 ready");
            EXPECT_EQ(game.state()["verdicts"].back()["area"].get<std::string>(), "CornerRight") << size;
        }
    }
}

TEST(Pitch, AWallStopsAFlatShotAndIsBeatenOverAndRound) {
    const ScratchFolder data;
    TestGame game{data, {"--scene", "Pitch"}};
    game.run("type keeper -1");
    game.run("type wall 1");
    ScriptedPlayer player{game};

    moveBall(game, {6, -24});
    player.kickAt({2, 0.3F, 0}, StrokeShape{});
    EXPECT_EQ(player.verdict()["isGoal"], false);

    // The wall stays up from the flat shot above, and the ball goes back to the same spot, so only
    // the route differs.
    for (const auto& [target, route] : {std::pair{glm::vec3{2, 2, 0}, Route::Over}, {{-1.5F, 0.6F, 0}, Route::Round}}) {
        moveBall(game, {6, -24});
        EXPECT_TRUE(player.kickAt(target, route));
        EXPECT_EQ(player.verdict()["isGoal"], true);
    }
}

TEST(Pitch, EveryModesTargetCanBeHitAndScores) {
    EXPECT_EQ(pointsAfter("PitchPenalty", 4), 4 * 100);
    EXPECT_EQ(pointsAfter("PitchBoard", 4), 4 * 150);
    EXPECT_GE(pointsAfter("PitchMovingBoard", 4), 200);
    EXPECT_GE(pointsAfter("PitchPosts", 4), 4 * 100);
    // Strictly more than 400 from four kicks means that at least one of them brought more than
    // 100.
    EXPECT_GT(pointsAfter("PitchHoops", 4), 4 * 100);
    EXPECT_GE(pointsAfter("PitchSteelWall", 4), 300);
    // With no kicks the loop is skipped, which shows that the boxes bring no points by themselves.
    EXPECT_EQ(pointsAfter("PitchBoxes", 0), 0);
}

TEST(Pitch, KicksIntoThePyramidBringItDownFromAnySpot) {
    // From the drawn spots, straight on, from afar and from wide on either side, by a regular's hand: wherever the
    // ball lands, the hit counts.
    const std::optional<glm::vec2> spots[] = {std::nullopt, glm::vec2{0, -16.5F}, glm::vec2{3, -30}, glm::vec2{15, -17},
                                              glm::vec2{-15, -30}};
    for (const auto& spot : spots) {
        EXPECT_GE(pointsAfter("PitchBoxes", 4, spot, {.error = 0.02F}), 300)
            << (spot ? fmt::format("from {}, {}", spot->x, spot->y) : "from the drawn spots");
    }
}

} // namespace

} // namespace tc
