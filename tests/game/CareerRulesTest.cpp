// The career's rules that come as tables: prices, star points, the keeper's level, the bars, the coins' split, the
// tournament's bracket and shoot-out, and the challenges' objectives.
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/career/LevelManager.h"
#include "game/career/LevelTable.h"
#include "game/career/challenge/ChallengeLevelDataSaver.h"
#include "game/career/challenge/ChallengeLevelSettings.h"
#include "game/career/level/AfterGameScript.h"
#include "game/career/level/ContinueTimer.h"
#include "game/career/level/ScoreBar.h"
#include "game/career/tournament/Bracket.h"
#include "game/career/tournament/P1VSP2.h"
#include "game/career/tournament/TournamentScript.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

namespace tc {

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(CareerRules, AContinueCostsByTheLevelsNumberAndNeverMoreThan990) {
    // The rows step up in price per level: 2 diamonds at levels 1 and 4, 3 at level 5, 4 at level
    // 12 and 10 from level 40. Level 99 reaches 990, and 100, which would cost 1000, stays there.
    const std::vector<std::pair<int, int>> prices{{1, 2},    {4, 8},    {5, 15},    {12, 48},   {40, 400},
                                                  {41, 410}, {99, 990}, {100, 990}, {150, 990}, {1000, 990}};
    for (const auto& [level, diamonds] : prices) EXPECT_EQ(continuePrice(level), diamonds) << "level " << level;
}

TEST(CareerRules, StarPointsAreWholeMultiplesOf25CutDownNotRounded) {
    // The modifiers are picked to give results that are easy to trace. levelingDifficulty is
    // indexed by the level number itself, so level 1 is in class 0 and level 2 in class 1.
    // starsModifiers holds three stars for class 0, then three for class 1. Level 2 with star 1
    // therefore gives 500 x 0.75 x 1.5 = 562.5, or 22.5 steps of 25, cut to 22 steps: 550.
    StarTuning tuning{.levelingDifficulty = {0, 0, 1},
                      .starsModifiers = {0.9F, 0.93F, 1.2F, 0.5F, 0.75F, 1},
                      .difficultyModifiers = {1, 1.5F},
                      .learningCurveModifiers = {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}};
    const LevelRow freeKick{.maxShots = 5};
    struct Case {
        const char* what;
        LevelRow row;
        int level;
        int star;
        int skill;
        int points;
    };
    // Stars count from zero, so star 1 of the tournament row reads star2Req, and star 3 is already
    // past the last. A plain shot is worth 100, which makes five shots the 500 of the first rows.
    // Skill 12 lies beyond the ten learning curve entries and uses the last, 2, hence 450 doubled
    // to 900. The box take-down's 130 shows that a level's own figures are not cut to multiples of
    // 25.
    const std::vector<Case> cases{
        {"500 x 0.9 is 18 steps", freeKick, 1, 0, 0, 450},
        {"500 x 0.93 is 18.6 steps, cut to 18", freeKick, 1, 1, 0, 450},
        {"500 x 1.2 is 24 steps", freeKick, 1, 2, 0, 600},
        {"hoops pay 200 a shot", {.selectedGameMode = LevelMode::circles, .maxShots = 5}, 1, 0, 0, 900},
        {"a still board pays 150", {.selectedGameMode = LevelMode::dianaStatic, .maxShots = 5}, 1, 0, 0, 675},
        {"a timer level counts its shots, not its seconds",
         {.gameLimit = GameLimit::timer, .maxShots = 20},
         1,
         0,
         0,
         1800},
        {"the level's own difficulty class", freeKick, 2, 1, 0, 550},
        {"a frozen skill above the top counts as the top", freeKick, 1, 0, 12, 900},
        {"a star past the third needs nothing", freeKick, 1, 3, 0, 0},
        {"a tournament keeps its own",
         {.selectedGameMode = LevelMode::tournament, .star3Req = 99999, .star2Req = 7, .star1Req = 6},
         1,
         1,
         0,
         7},
        {"so does the box take-down", {.selectedGameMode = LevelMode::boxTakeDown, .star1Req = 130}, 1, 0, 0, 130},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(starRequirement(each.row, each.level, each.star, each.skill, tuning), each.points) << each.what;
    }
}

TEST(CareerRules, TheKeeperRisesALevelEveryTenLevelsUpToTen) {
    // Whole tens of the level number count: 45 gives 4 and 109 gives 10. Level 150 would give 15
    // but stops at 10.
    const std::vector<std::pair<int, int>> keepers{{0, 0},  {9, 0},    {10, 1},   {45, 4},
                                                   {99, 9}, {100, 10}, {109, 10}, {150, 10}};
    for (const auto& [level, keeper] : keepers) EXPECT_EQ(keeperLevelFor(level), keeper) << "level " << level;
}

TEST(CareerRules, TheBarsReachEachStarsMarkWithItsPointsAndAreFullBeyondTheThird) {
    // The fill runs in a straight line between neighbouring marks. 150 points lie halfway from the
    // first star to the second, so the score bar shows (0.31 + 0.597) / 2 = 0.4535 and the result
    // bar (0.19 + 0.5) / 2 = 0.345. Exactly 400 points still stand on the third mark; one point
    // more jumps straight to 1.
    const StarValues needs{100, 200, 400};
    struct Case {
        float points;
        float level;
        float result;
    };
    const std::vector<Case> cases{
        {0, 0, 0},           {50, 0.155F, 0.095F},  {100, 0.31F, 0.19F},  {150, 0.4535F, 0.345F},
        {200, 0.597F, 0.5F}, {300, 0.731F, 0.655F}, {400, 0.865F, 0.81F}, {401, 1, 1},
        {4000, 1, 1},
    };
    for (const Case& each : cases) {
        EXPECT_NEAR(barFill(each.points, needs, kScoreBarMarks), each.level, 1e-5F) << each.points << " points";
        EXPECT_NEAR(barFill(each.points, needs, kResultBarMarks), each.result, 1e-5F) << each.points << " points";
    }
}

TEST(CareerRules, TheLevelsCoinsFlyInElevenLoadsThatAddUpToTheTotal) {
    // Ten loads carry a tenth of the total, rounded, and the eleventh takes what is left. Halves
    // go to the even number: 15 gives 1.5 and so loads of 2, which run out after seven and a
    // single coin, while 25 gives 2.5, also loads of 2, and leaves 5 for the last. A total of 4
    // rounds to loads of nothing and comes entirely at the end.
    const std::vector<std::pair<float, std::vector<int>>> splits{
        {30, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0}}, {15, {2, 2, 2, 2, 2, 2, 2, 1, 0, 0, 0}},
        {25, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5}}, {4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}},
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  {123, {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 3}},
    };
    for (const auto& [total, loads] : splits) EXPECT_THAT(coinLoads(total), ElementsAreArray(loads)) << total;
}

TEST(CareerRules, ThePlayerIsDrawnIntoAnyOfTheFirstSevenSlotsButNeverTheEighth) {
    const std::vector<std::string> entrants{"A", "B", "C", "D", "E", "F", "G", "H"};
    std::set<int> drawn;
    // Fixed seeds repeat the same draws on each run, and 400 of them are plenty to hit seven
    // slots.
    for (std::uint64_t seed = 0; seed < 400; ++seed) {
        Random random{seed};
        const Bracket bracket = drawBracket(entrants, "You", random);
        drawn.insert(bracket.playerSlot);
        EXPECT_EQ(bracket.names[0].at(bracket.playerSlot), "You");
        // Slots 6 and 7 meet in the first round. The last entrant keeps slot 7, so a player in
        // slot 6 has to face H.
        if (bracket.playerSlot == 6) EXPECT_EQ(bracket.rival(), "H") << "the eighth is only ever a rival";
    }
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2, 3, 4, 5, 6));
}

// Builds a match by hand, with only the objects its kicks touch. Tests play kicks through series()
// or directly, then read the outcome back from the marker pictures and from which panel is active.
class ShootOut : public EngineTest {
protected:
    ShootOut() {
        Object& table = world().create("Table");
        // Switched off before the script is added, so that hooks which wait for an active object
        // do not run.
        table.setActive(false);
        match.TableTournament = table.add<TournamentScript>();
        for (P1VSP2::Markers* side : {&match.P1Goals, &match.P2Goals}) {
            for (Ref<Image>& marker : *side) {
                Object& object = world().create("Marker");
                object.add<Animation>();
                marker = object.add<Image>(Gradient{});
            }
        }
        // The five-kick rows are read back by comparing pictures, so each ball needs a texture of
        // its own; one shared texture would make all marker states look alike.
        for (TexturePtr& ball : match.Balls) ball = std::make_shared<Texture>(Size{1, 1}, Texture::Source{});
        for (Ref<Object>* panel : {&match.Continue, &match.Reward, &match.YouLose}) {
            *panel = world().create("Panel");
            (*panel)->setActive(false);
        }
        // The first preparation only arms the computer.
        match.P2Shoot();
    }

    /// Five pairs of kicks, each of the player's followed by the computer's at the next preparation.
    void series(const std::vector<bool>& goals, bool computerScores) {
        // At 100 or 0 the computer's kick is certain, which leaves no chance in the results.
        match.chances = computerScores ? 100 : 0;
        for (const bool goal : goals) {
            match.P1Shoot(goal);
            match.P2Shoot();
        }
    }

    // Turns the pictures on show back into marker states. A picture's index in Balls is taken as
    // the enum's value, so the order of Balls and that of Marker have to agree.
    std::vector<P1VSP2::Marker> markers(const P1VSP2::Markers& side) const {
        std::vector<P1VSP2::Marker> shown;
        for (const Ref<Image>& marker : side) {
            const auto at = std::ranges::find(match.Balls, marker->sprite);
            shown.push_back(static_cast<P1VSP2::Marker>(at - match.Balls.begin()));
        }
        return shown;
    }

    // True as soon as one of the three closing panels is active. It relies on the constructor
    // having switched them all off.
    bool decided() const {
        return match.Continue->activeSelf() || match.Reward->activeSelf() || match.YouLose->activeSelf();
    }

    // Declared last, yet initialised before the constructor's body runs, which is why the body may
    // already fill it in.
    P1VSP2& match = world().create("Match").add<P1VSP2>();
};

TEST_F(ShootOut, ATieAfterFivePairsStartsFiveMoreFromScratchAndTheNextDecides) {
    using enum P1VSP2::Marker;
    // Five goals each. The tie must wipe both rows of markers and leave the game running.
    series({true, true, true, true, true}, true);
    EXPECT_FALSE(decided()) << "five all";
    EXPECT_THAT(markers(match.P1Goals), ElementsAre(kNotTaken, kNotTaken, kNotTaken, kNotTaken, kNotTaken));
    EXPECT_THAT(markers(match.P2Goals), ElementsAre(kNotTaken, kNotTaken, kNotTaken, kNotTaken, kNotTaken));
    EXPECT_FALSE(LevelManager::gameDone);

    series({false, false, false, false, false}, false);
    EXPECT_FALSE(decided()) << "nil all";

    match.P1Shoot(true);
    EXPECT_THAT(markers(match.P1Goals), ElementsAre(kScored, kNotTaken, kNotTaken, kNotTaken, kNotTaken))
        << "the new series begins with the player's kick";
    match.P2Shoot();
    EXPECT_THAT(markers(match.P2Goals), ElementsAre(kMissed, kNotTaken, kNotTaken, kNotTaken, kNotTaken));
    // Four more pairs complete the series begun by the single kick above, so the player wins it by
    // one goal to nil.
    series({false, false, false, false}, false);
    EXPECT_TRUE(match.Continue->activeSelf()) << "one nil in the quarter-final";
    EXPECT_TRUE(LevelManager::gameDone);
}

TEST_F(ShootOut, FewerGoalsLoseTheMatch) {
    // The player's third kick misses: four goals against the computer's five.
    series({true, true, false, true, true}, true);
    EXPECT_TRUE(match.YouLose->activeSelf());
    EXPECT_FALSE(match.Continue->activeSelf());
}

class Challenges : public EngineTest {};

TEST_F(Challenges, AnObjectiveOfEitherTopCornerCountsGoalsInBothAndNoOthers) {
    using enum Area;
    // Only places where a goal can land. AnyCorner, AnyArea and None describe objectives and so
    // appear only on that side of the cases.
    const std::vector<Area> goals{Top, Left, Right, Normal, CornerLeft, CornerRight};
    struct Case {
        Area objective;
        std::vector<Area> served;
    };
    const std::vector<Case> cases{
        {AnyCorner, {CornerLeft, CornerRight}}, {CornerLeft, {CornerLeft}}, {Top, {Top}}, {AnyArea, goals}, {None, {}},
    };
    for (const Case& each : cases) {
        for (const Area goal : goals) {
            const ChallengeLevelSettings::Objective objective{.area = each.objective};
            EXPECT_EQ(objective.isServedBy(goal), std::ranges::count(each.served, goal) == 1)
                << static_cast<int>(each.objective) << " and a goal in " << static_cast<int>(goal);
        }
    }

    auto& level = world().create("Challenge").add<ChallengeLevelSettings>();
    level.objectives = {{.totalGoals = 2, .area = AnyCorner}};
    // The check comes before each goal, so the level is still incomplete with one of two counted.
    // Top adds nothing, and CornerRight brings the count to 2.
    for (const Area goal : {CornerLeft, Top, CornerRight}) {
        EXPECT_FALSE(level.IsLevelComplete());
        level.CheckObjective(goal);
    }
    EXPECT_EQ(level.objectives[0].currentGoals, 2);
    EXPECT_TRUE(level.IsLevelComplete());
}

/// A hoop of the author's placing.
class PlacedHoop final : public ILevelRequirement {
public:
    void SetRequirement() override {}
    bool RequirementDone() const override { return false; }
    void BallPassedReq() override {}
    void ResetRequirement() override {}
    void RestartRequirement() override {}
    Vec3 GetPosition() const override { return {1.5F, 2, -0.25F}; }
    Vec3 GetRotation() const override { return {0, 90, 0}; }
    float GetScale() const override { return 1.25F; }
    void SetPosition(Vec3) override {}
    void SetRotation(Vec3) override {}
    void SetScale(float) override {}
    void SetType(REQUIREMENT_TYPE) override {}
    REQUIREMENT_TYPE GetType() const override { return REQUIREMENT_TYPE::ARO; }
};

// Compares the whole text, so the order of elements and attributes matters as much as their
// values.
TEST_F(Challenges, TheFileHasABarrierOnlyForAKickWithAWallAndARequirementOnlyForAnObjectiveWithTypes) {
    auto& level = world().create("Challenge").add<ChallengeLevelSettings>();
    level.numberOfPhases = 2;
    level.goalsNeeded = 3;
    // The two phases are opposites. The first has a wall and a hoop and gets a BarrierPosition and
    // one Requirement; the second has neither, so the barrier element is absent and Requirements
    // stays with Size 0. The turn of -90 degrees is written as 270. 0.11F must come out as 0.11,
    // without the extra digits it would show if widened to double.
    level.phases = {{.reqs = {std::make_shared<PlacedHoop>()},
                     .ballPosition = {-6, 0.11F, -18},
                     .barrierPosition = {-3, 0, -8},
                     .barrierRotation = angleAxis(-90, Vec3{0, 1, 0}),
                     .wall = true},
                    {.ballPosition = {0, 0.11F, -20.5F}, .goalKeeper = false}};
    // Two types give ReqLength 2, but only the first, DIANA, is written as Requirement. The second
    // objective has no types and so no such attribute.
    level.objectives = {
        {.totalGoals = 2, .area = Area::AnyCorner, .requirements = {REQUIREMENT_TYPE::DIANA, REQUIREMENT_TYPE::ARO}},
        {.totalGoals = 1, .area = Area::Top}};
    EXPECT_EQ(challengeXml(level, 4),
              R"(<Level levelNumber="4" numberOfPhases="2" goalsNeeded="3"><Phases>)"
              R"(<Phase><BallPosition PosX="-6" PosY="0.11" PosZ="-18"/><GK GK="1"/>)"
              R"(<BarrierPosition PosX="-3" PosY="0" PosZ="-8" RotX="0" RotY="270" RotZ="0"/>)"
              R"(<Requirements Size="1"><Requirement Type="0" PosX="1.5" PosY="2" PosZ="-0.25" RotX="0" RotY="90" )"
              R"(RotZ="0" Scale="1.25"/></Requirements></Phase>)"
              R"(<Phase><BallPosition PosX="0" PosY="0.11" PosZ="-20.5"/><GK GK="0"/><Requirements Size="0"/>)"
              R"(</Phase></Phases><Objectives ObjectivesCount="2">)"
              R"(<Objective TotalGoals="2" Area="7" ReqLength="2" Requirement="1"/>)"
              R"(<Objective TotalGoals="1" Area="0" ReqLength="0"/></Objectives></Level>)");
}

} // namespace

} // namespace tc
