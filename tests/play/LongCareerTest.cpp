// Whole careers, played by hands of different steadiness. They show whether the tables are tuned: a regular player
// gets through, an expert can take everything, and one who does not aim is soon stuck.
#include "client/ScriptedPlayer.h"
#include "game/career/LevelTable.h"
#include "game/career/challenge/ChallengeLevelSetter.h"
#include "support/PassAds.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace tc {
namespace {

constexpr int kTries = 5;

enum class Hand { Regular, Expert, StraightUp };

PlayerSkill skillOf(Hand hand, unsigned seed) {
    // See `PlayerSkill::error`.
    return {.error = hand == Hand::Regular ? 0.02F : hand == Hand::Expert ? 0.01F : 0, .seed = seed};
}

/// A kick straight up the screen from the ball, as long as a kick to the goal.
void kickStraightUp(Playtest& game) {
    game.run("until 30 ready");
    const Json ball = game.state()["ball"]["position"];
    const Json from = game.run("project {} {} {}", ball[0].get<float>(), ball[1].get<float>(), ball[2].get<float>());
    const float x = from["point"][0];
    const float y = from["point"][1];
    const float top = game.run("project 0 1.5 0")["point"][1];
    game.run("swipe 0.25 {} {} {} {} {} {}", x, y, x, (y + top) / 2, x, top);
}

/// How one try at a level went.
struct Try {
    int stars = 0;
    int points = 0;
    /// The player's skill level as the level began, which its stars were worked out for.
    int skill = 0;
};

/// One stage, from its first level on: each level's first try, the tries taken and the best stars, until a
/// level is not passed.
struct Stage {
    std::vector<Try> firstTries;
    std::vector<int> tries;
    std::vector<int> best;
};

class LongCareer : public testing::Test {
protected:
    /// One try at the level, played out to the map.
    Try tryLevel(int number, Hand hand, unsigned seed) {
        SaveClass save = readSave(data);
        save.hearts = save.maxHearts;
        save.energy.reset();
        writeSave(data, save);

        TestGame game{data, {"--offline", "--level", std::to_string(number)}};
        ScriptedPlayer player{game, skillOf(hand, seed)};
        Try result{.skill = game.state()["player"]["skillLevel"]};
        for (int step = 0; step < 400; ++step) {
            if (game.ask("until 0 scene Home")["ok"]) break;
            if (settled(game, "Bracket/Panel/Play") || settled(game, "RoundWon/Panel/Continue") ||
                settled(game, "Lost/Panel/Continue") || settled(game, "Continue/Panel/No") ||
                settled(game, "PrizeWheel/Buttons/Collect")) {
                continue;
            }
            if (game.shows("FinalWon/Panel/Continue") || game.shows("Result/Panel")) {
                const Json level = game.state()["level"];
                result.stars = level["stars"];
                result.points = level["totalGoals"];
            }
            if (settled(game, "FinalWon/Panel/Continue") || settled(game, "CupReward/Panel/Collect") ||
                settled(game, "Result/Panel/Collect") || settled(game, "Result/Panel/Home")) {
                continue;
            }
            if (game.ask("until 0.5 ready")["ok"]) {
                hand == Hand::StraightUp ? kickStraightUp(game) : player.kickWell();
            }
        }
        passAdsUntil(game, "scene Home");
        return result;
    }

    /// Taps the button once it has come to rest.
    static bool settled(Playtest& game, const std::string& button) {
        if (!game.shows(button)) return false;
        game.run("wait 0.6");
        return game.ask("tap " + button)["ok"] == true;
    }

    /// The stages in turn, each from its level 1; the first stage's level 1 is the coach's and always three stars.
    std::vector<Stage> playCareer(Hand hand, int wantedStars, int stages) {
        writeSave(data, careerSave(1, 3));
        std::vector<Stage> run;
        for (int stage = 0; stage < stages; ++stage) {
            if (stage > 0) {
                // Home opened the next stage's lists when the last level was passed; the player travels there.
                SaveClass save = readSave(data);
                EXPECT_EQ(std::ssize(save.passedLevelsStars), stage + 1);
                save.currentStage = stage;
                writeSave(data, save);
            }
            Stage& played = run.emplace_back();
            if (stage == 0) {
                played.firstTries.push_back({.stars = kMaxStars});
                played.tries.push_back(1);
                played.best.push_back(kMaxStars);
            }
            for (int level = std::ssize(played.best) + 1; level <= kLevelsPerStage; ++level) {
                int best = 0;
                int tries = 0;
                while (tries < kTries && best < wantedStars) {
                    const auto seed = static_cast<unsigned>((stage * kLevelsPerStage + level) * 7 + tries);
                    const Try one = tryLevel(level, hand, seed);
                    if (tries == 0) played.firstTries.push_back(one);
                    best = std::max(best, one.stars);
                    ++tries;
                }
                played.tries.push_back(tries);
                played.best.push_back(best);
                if (best == 0) return run;
            }
        }
        return run;
    }

    static void print(const char* who, const std::vector<Stage>& run) {
        for (std::size_t stage = 0; stage < run.size(); ++stage) {
            const Stage& each = run[stage];
            std::string first;
            for (const Try& one : each.firstTries) first += std::to_string(one.stars);
            fmt::print("{}, stage {}: reached level {}; stars at the first try {}; tries {}; best {}\n", who, stage + 1,
                       each.best.size(), first, fmt::join(each.tries, ""), fmt::join(each.best, ""));
        }
    }

    /// Three stars at the first try in a stage, in all and cup by cup.
    struct Threes {
        int all = 0;
        std::vector<int> byCup = std::vector<int>(kCupsPerStage);
    };

    /// Each level's first try beside what its stars asked, as a table for the tuning notes, and each stage's count
    /// of three stars at the first try.
    static std::vector<Threes> printCurve(const std::vector<Stage>& run) {
        constexpr std::array kModes{"free kick", "penalty", "tournament", "posts",       "board",
                                    "boxes",     "hoops",   "holes",      "moving board"};
        const LevelTable& table = levelTable();
        fmt::print("| Stage | Level | Mode | Limit | Skill | Star 1 | Star 2 | Star 3 | Points | Stars | Tries |\n"
                   "|---:|---:|---|---|---:|---:|---:|---:|---:|---:|---:|\n");
        std::vector<Threes> threes(run.size());
        for (std::size_t stage = 0; stage < run.size(); ++stage) {
            const Stage& played = run[stage];
            for (std::size_t i = 0; i < played.firstTries.size(); ++i) {
                const int level = static_cast<int>(i) + 1;
                const Try& first = played.firstTries[i];
                if (first.stars == kMaxStars) {
                    ++threes[stage].all;
                    ++threes[stage].byCup.at(static_cast<std::size_t>((level - 1) / kLevelsPerCup));
                }
                if (stage == 0 && level == 1) continue;
                const LevelRow& row = table.levels.at(level);
                std::array<int, kMaxStars> needs{};
                for (int star = 0; star < kMaxStars; ++star)
                    needs.at(star) = starRequirement(row, level, star, first.skill, table.tuning);
                const bool cup = row.selectedGameMode == LevelMode::tournament;
                fmt::print("| {} | {} | {} | {} {} | {} | {} | {} | {} | {} | {} | {} |\n", stage + 1, level,
                           kModes.at(static_cast<std::size_t>(row.selectedGameMode)), row.maxShots,
                           row.gameLimit == GameLimit::timer ? "kicks' time" : "kicks", first.skill,
                           cup ? "-" : std::to_string(needs[0]), cup ? "-" : std::to_string(needs[1]),
                           cup ? "the cup" : std::to_string(needs[2]), first.points, first.stars, played.tries.at(i));
            }
        }
        for (std::size_t stage = 0; stage < run.size(); ++stage) {
            fmt::print("\nStage {}: three stars at the first try on {} of {} levels; cup by cup, of {}: {}\n",
                       stage + 1, threes[stage].all, kLevelsPerStage, kLevelsPerCup,
                       fmt::join(threes[stage].byCup, " "));
        }
        return threes;
    }

    ScratchFolder data;
};

TEST_F(LongCareer, ARegularPlayerPassesEveryLevelWithinFiveTries) {
    const std::vector<Stage> run = playCareer(Hand::Regular, 1, kStageCount);
    print("Regular", run);
    ASSERT_EQ(run.size(), kStageCount);
    EXPECT_EQ(run.back().best.size(), kLevelsPerStage);
    EXPECT_THAT(run, testing::Each(testing::Field(&Stage::best, testing::Each(testing::Ge(1)))));
    // The first stage shows a newcomer what three stars take; the last one asks for more than a regular hand has.
    const std::vector<Threes> threes = printCurve(run);
    EXPECT_GE(threes.front().all, kLevelsPerStage * 9 / 10);
    EXPECT_LT(threes.back().all, kLevelsPerStage / 2);
}

TEST_F(LongCareer, AnExpertPassesEveryLevelAndTakesThreeStarsOnMostWithinFiveTries) {
    const std::vector<Stage> run = playCareer(Hand::Expert, kMaxStars, kStageCount);
    print("Expert", run);
    ASSERT_EQ(run.size(), kStageCount);
    EXPECT_EQ(run.back().best.size(), kLevelsPerStage);
    EXPECT_THAT(run, testing::Each(testing::Field(&Stage::best, testing::Each(testing::Ge(1)))));
    // A steady hand climbs the skill levels sooner, so his stars ask more of him than of a regular one; even so,
    // most stay within his reach.
    for (const Stage& stage : run) EXPECT_GE(std::ranges::count(stage.best, kMaxStars), kLevelsPerStage * 6 / 10);
}

TEST_F(LongCareer, OneWhoOnlySwipesStraightUpIsSoonStuck) {
    const std::vector<Stage> run = playCareer(Hand::StraightUp, 1, 1);
    print("Straight up", run);
    EXPECT_LT(run.front().best.size(), kLevelsPerCup);
}

Area areaNamed(const std::string& name) {
    constexpr std::array kNames{"Top", "Left", "Right", "Normal", "CornerLeft", "CornerRight"};
    const auto found = std::ranges::find(kNames, name);
    return found == kNames.end() ? Area::None : static_cast<Area>(found - kNames.begin());
}

/// Where the ball's centre lands in each area.
glm::vec3 pointIn(Area area, float side) {
    switch (area) {
    case Area::Top: return {0, 1.92F, 0};
    case Area::Left: return {-2.95F, 0.9F, 0};
    case Area::Right: return {2.95F, 0.9F, 0};
    case Area::CornerLeft: return {-2.95F, 1.92F, 0};
    case Area::CornerRight: return {2.95F, 1.92F, 0};
    default: return {side * 2.95F, 1.92F, 0};
    }
}

/// Plays the challenge until it is won or lost, aiming each kick at what is still wanted.
bool playChallenge(const ScratchFolder& data, const Challenge& challenge, unsigned seed) {
    TestGame game{data, {"--offline", "--scene", "Home + ChallengeMode"}};
    ScriptedPlayer player{game, {.error = 0.01F, .seed = seed}};
    const std::string play = fmt::format("Challenge {}/Play", challenge.levelNumber + 1);
    game.run("wait 1");
    // The later ones are further down the list.
    for (int scroll = 0; scroll < 4 && game.ask("tap " + play)["ok"] != true; ++scroll) {
        game.run("swipe 0.4 0.5 0.3 0.5 0.6");
        game.run("wait 1");
    }
    passAdsUntil(game, "scene ChallengeLevel");
    std::vector<int> wanted;
    for (const auto& objective : challenge.objectives) wanted.push_back(objective.totalGoals);
    for (int kick = 0; kick < challenge.numberOfPhases; ++kick) {
        if (!game.ask("until 10 ready")["ok"]) break;
        // The narrowest of the objectives that are still open, then any corner.
        Area aim = Area::AnyArea;
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            const Area area = challenge.objectives[i].area;
            if (wanted[i] > 0 && (aim == Area::AnyArea || (aim == Area::AnyCorner && area != Area::AnyArea)))
                aim = area;
        }
        player.kickAt(pointIn(aim, kick % 2 == 0 ? 1.0F : -1.0F));
        const Json verdict = player.verdict();
        if (verdict["isGoal"] != true) continue;
        const Area scored = areaNamed(verdict["area"].get<std::string>());
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            const Area area = challenge.objectives[i].area;
            const bool corner = scored == Area::CornerLeft || scored == Area::CornerRight;
            if (area == scored || area == Area::AnyArea || (area == Area::AnyCorner && corner)) --wanted[i];
        }
    }
    return game.ask("until 10 shown Result/Panel/Won/Continue")["ok"] == true;
}

TEST(LongChallenges, AnExpertWinsEachWithinFiveTries) {
    std::vector<int> tries;
    for (const Challenge& challenge : challengeTable()) {
        const ScratchFolder data;
        writeSave(data, careerSave(12));
        int taken = 0;
        bool won = false;
        while (!won && taken < kTries) won = playChallenge(data, challenge, static_cast<unsigned>(++taken));
        tries.push_back(won ? taken : 0);
        EXPECT_TRUE(won) << "challenge " << challenge.levelNumber + 1;
    }
    fmt::print("Tries for each challenge, 0 for not won: {}\n", fmt::join(tries, " "));
}

} // namespace
} // namespace tc
