/*
 * Drives the running game through text commands on its test benches and checks the state, screen
 * texts and files that come back. A test builds a Benches, which writes the settings, starts the
 * game, opens one bench from the menu and gives it time to settle; the test then taps, swipes or
 * types and reads the outcome through state, text or the ui snapshot. The order of commands and
 * waits matters, because a look taken too early sees the ball or the panel before it has changed.
 * Tests share only the helper functions, as a Benches owns its own folder and game.
 */
#include "client/ScriptedPlayer.h"
#include "game/career/challenge/ChallengeLevelSetter.h"
#include "support/TestGame.h"

#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace tc {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The text at that path, or nothing when it is empty or hidden.
std::string textAt(Playtest& game, const std::string& path) {
    const Json screen = game.run("ui");
    for (const Json& text : screen["texts"]) {
        // The path must match exactly. A caller that expects an empty string therefore also passes
        // when no text has that path.
        if (text["path"] == path) return text["text"];
    }
    return {};
}

/// A developer's game on the test benches, at the bench of that menu button.
struct Benches {
    // With developer false the constructor stops before the menu, so the bench name is not used
    // and may be empty.
    explicit Benches(const char* bench, bool developer = true)
        : game{data,
               {"--settings", data.write("settings.toml", fmt::format("developer = {}\n", developer)), "--scene",
                "Testing"}} {
        game.run("wait 1");
        if (!developer) return;
        game.tap(fmt::format("TestingCanvas/Menu/{}", bench));
        game.run("until 5 scene Testing");
        // The tuning panel and the trial buttons cover the ball, and in the demo the computer kicks.
        const std::string_view name{bench};
        // The comparison goes through a string_view because two char pointers would be compared by
        // address and not by their letters.
        if (name != "Tune" && name != "Demo" && name != "Try") game.run("until 10 ready");
        game.run("wait 1");
    }

    // Three numbers: 0 is sideways, 1 is height and 2 runs towards the goal. The ball starts at a
    // negative depth and the goal line lies near 0.
    Json ball() { return game.state()["ball"]["position"]; }
    Json verdicts() { return game.state()["verdicts"]; }

    // The folder is declared before the game because the game's start arguments write the settings
    // into it. Members are destroyed in reverse order, so the folder also outlives the game that
    // uses it.
    ScratchFolder data;
    TestGame game;
};

TEST(Testing, ADrawnPathCarriesTheBallAlongItIntoTheGoal) {
    // Each end is where the drawn path stops, in fractions of the screen with y growing upwards,
    // paired with the area that the verdict must name. The areas lie close together: 0.7 0.62 is
    // CornerRight, while 0.72 0.58, slightly further out and lower, is Right.
    const std::vector<std::pair<glm::vec2, const char*>> ends{
        {{0.5, 0.62}, "Top"}, {{0.7, 0.62}, "CornerRight"}, {{0.3, 0.6}, "CornerLeft"}, {{0.72, 0.58}, "Right"}};
    for (const auto& [end, area] : ends) {
        // A new game for each path, so that its verdicts hold this kick alone.
        Benches draw{"Draw"};
        // The first number is how long the swipe lasts and the rest are points. It starts at 0.5
        // 0.2, bows to the left through 0.4 0.35 and 0.45 0.5, and finishes at the end being
        // tried.
        draw.game.run("swipe 0.35 0.5 0.2 0.4 0.35 0.45 0.5 {} {}", end.x, end.y);
        // Carried, the ball rises off the grass on its way; no swipe would kick it so slowly.
        draw.game.run("wait 0.3");
        EXPECT_GT(draw.ball()[1].get<float>(), 0.3F) << area;
        draw.game.run("wait 2.5");
        const Json verdicts = draw.verdicts();
        // A fatal check, because the lines after it read entry 0.
        ASSERT_EQ(verdicts.size(), 1) << area;
        EXPECT_TRUE(verdicts[0]["isGoal"].get<bool>()) << area;
        EXPECT_EQ(verdicts[0]["area"], area);
    }
}

TEST(Testing, AReplayRetracesTheRecordedKick) {
    Benches replay{"Replay"};
    ScriptedPlayer player{replay.game};
    ASSERT_TRUE(player.kickAt({2.5F, 1.6F, 0}));
    std::vector<glm::vec3> flight;
    // The wait sits in the loop's step, so the first sample is taken straight after the kick.
    // Forty samples 0.02 apart cover about 0.8 seconds of flight.
    for (int i = 0; i < 40; ++i, replay.game.run("wait 0.02")) {
        const Json at = replay.ball();
        flight.emplace_back(at[0], at[1], at[2]);
    }
    replay.game.run("until 10 ready");
    replay.game.tap("TestingCanvas/Tray/Replay");
    replay.game.run("wait 1.05");
    int retraced = 0;
    int compared = 0;
    // Twelve looks 0.05 apart, at other moments than the recorded samples. That is why the check
    // below measures distance to the path and does not pair look with sample.
    for (int i = 0; i < 12; ++i, replay.game.run("wait 0.05")) {
        const Json at = replay.ball();
        const glm::vec3 here{at[0], at[1], at[2]};
        // The recording began with the kick, before the first of these looks.
        if (here.z < flight.front().z || here.z > flight.back().z) continue;
        ++compared;
        float nearest = 1e9F;
        for (const glm::vec3& each : flight) {
            const glm::vec3 gap = each - here;
            // Straight-line distance to the closest recorded sample. A ball at 20 units a second
            // moves 0.4 between two samples, so halfway between them it is still only 0.2 from
            // one, inside the 0.25 allowed below.
            nearest = std::min(nearest, std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z));
        }
        retraced += nearest < 0.25F ? 1 : 0;
    }
    // Without this floor the test would pass when every look was skipped, since 0 retraced equals
    // 0 compared.
    EXPECT_GE(compared, 5);
    EXPECT_EQ(retraced, compared);
}

TEST(Testing, TheTuningPanelAppliesNumbersAndRefusesAnythingElse) {
    Benches tuning{"Tune"};
    Playtest& game = tuning.game;
    const std::string keeper = "TestingCanvas/Tray/Pages/Values/Keeper level/Field";
    // Types a value into a field and applies it. The old text is removed first with twelve
    // backspaces, so a field holding more than twelve characters would keep its beginning in front
    // of the new text.
    const auto enter = [&](const std::string& field, const std::string& text) {
        game.tap(field);
        for (int i = 0; i < 12; ++i) game.run("key backspace");
        game.run("type {}", text);
        game.run("key enter");
        game.tap("TestingCanvas/Tray/Pages/Values/Apply");
        game.run("wait 0.2");
    };
    // The keeper's slider starts him at level 2 when it is first shown.
    game.tap("TestingCanvas/Tray/Sliders page");
    game.run("wait 0.1");
    game.tap("TestingCanvas/Tray/Values page");
    // A level with a fraction is accepted and cut down, not rounded: 7.9 must show as 7 on the
    // slider, where rounding would give 8.
    enter(keeper, "7.9");
    EXPECT_EQ(textAt(game, "TestingCanvas/Tray/Pages/Values/Status"), "");
    game.tap("TestingCanvas/Tray/Sliders page");
    EXPECT_EQ(game.text("TestingCanvas/Tray/Pages/Sliders/Keeper/Value"), "7");
    game.tap("TestingCanvas/Tray/Values page");

    // A number that parses but lies outside the levels is refused with another message than a word
    // that does not parse, so both ways of failing are tried.
    enter(keeper, "20");
    EXPECT_THAT(textAt(game, "TestingCanvas/Tray/Pages/Values/Status"), HasSubstr("no keeper level 20"));
    enter("TestingCanvas/Tray/Pages/Values/Ball mass/Field", "heavy");
    EXPECT_THAT(textAt(game, "TestingCanvas/Tray/Pages/Values/Status"), HasSubstr("not a number"));
    game.tap("TestingCanvas/Tray/Sliders page");
    EXPECT_EQ(game.text("TestingCanvas/Tray/Pages/Sliders/Keeper/Value"), "7") << "neither changed anything";
}

/// Drags the handle of the slider at that path to the far left (0) or the far right (1) of its track.
void slideTo(Playtest& game, const std::string& path, int end) {
    const Json screen = game.run("ui");
    for (const Json& control : screen["buttons"]) {
        if (control["path"] != path) continue;
        // The box holds left, one horizontal edge, width and height. With left 0.2 and width 0.5
        // the drag starts in the middle at 0.45 and ends at 0.15 or 0.75, which is 0.05 beyond
        // either side.
        const float left = control["rect"][0];
        const float width = control["rect"][2];
        const float y = control["rect"][1].get<float>() + control["rect"][3].get<float>() / 2;
        // Past the end of the track, where the handle stops.
        game.run("swipe 0.3 {} {} {} {}", left + width / 2, y, end == 0 ? left - 0.05F : left + width + 0.05F, y);
        return;
    }
    // Reached only when no control has that path. The failure is recorded but the calling test
    // runs on, so its later checks may fail as a consequence.
    ADD_FAILURE() << path << " is not on the screen";
}

constexpr const char* kComputer = "TestingCanvas/Tray/Pages/Computer";

TEST(Testing, TheComputerPageSetsTheTrialHeightsAndWhoKicks) {
    Benches tuning{"Tune"};
    Playtest& game = tuning.game;
    game.tap("TestingCanvas/Tray/Computer page");
    // Copied into a std::string so that the paths below can be joined with +.
    const std::string page = kComputer;
    EXPECT_EQ(game.text(page + "/Y middle/Value"), "2.80");
    EXPECT_EQ(game.text(page + "/Y end/Value"), "2.36");
    // The names along the top and on the page all fit their boxes.
    const Json screen = game.run("ui");
    // Covers the texts of the whole screen as it stands now, before the sliders change any value.
    for (const Json& text : screen["texts"]) EXPECT_TRUE(text["fits"].get<bool>()) << text["path"];

    slideTo(game, page + "/Y middle/Slider", 1);
    slideTo(game, page + "/Y end/Slider", 0);
    // Read after both drags, so one snapshot shows the two new heights together and the untouched
    // xEnd.
    const Json computer = game.state()["computer"];
    EXPECT_NEAR(computer["yMiddle"].get<float>(), 4.3F, 1e-4F);
    EXPECT_NEAR(computer["yEnd"].get<float>(), 0.145F, 1e-4F);
    EXPECT_EQ(game.text(page + "/Y middle/Value"), "4.30");
    // The float nearest to 0.145 lies just below it, at about 0.14499999, so two decimals give
    // 0.14 and not 0.15.
    EXPECT_EQ(game.text(page + "/Y end/Value"), "0.14");
    EXPECT_NEAR(computer["xEnd"].get<float>(), 3.5F, 1e-4F) << "no slider moves it";

    ASSERT_TRUE(computer["willBeShootByUser"].get<bool>());
    // The page starts with the player kicking, so the first tap must turn that off and the second
    // turn it on again. State and label are compared after each tap to show that they change
    // together.
    for (const bool byUser : {false, true}) {
        game.tap(page + "/Player kicks/Test");
        EXPECT_EQ(game.state()["computer"]["willBeShootByUser"], byUser);
        EXPECT_EQ(game.text(page + "/Player kicks/Test/Face/Label"), byUser ? "On" : "Off");
    }
}

TEST(Testing, TheComputerShootsAtTheSidePickedOnItsPage) {
    // The sign folds both sides into one check below: on the left an x of -2.9 times -1 gives 2.9,
    // which passes the same 2.5 as a shot to the right.
    for (const auto& [side, sign] : {std::pair{"Left", -1.0F}, std::pair{"Right", 1.0F}}) {
        Benches tuning{"Tune"};
        Playtest& game = tuning.game;
        game.tap("TestingCanvas/Tray/Computer page");
        const std::string page = kComputer;
        game.tap(fmt::format("{}/Side/{}", page, side));
        // Aimed as near to the post as it goes.
        slideTo(game, page + "/Aim/Slider", 1);
        game.tap(page + "/Computer shoots");
        // Looks every 0.02 seconds and stops once the ball is within 0.5 of the goal line, so that
        // x is read there and not after a rebound. The limit of 150 looks, about 3 seconds, ends
        // the loop if the ball never arrives.
        for (int look = 0; look < 150 && tuning.ball()[2].get<float>() < -0.5F; ++look) game.run("wait 0.02");
        EXPECT_GT(tuning.ball()[0].get<float>() * sign, 2.5F) << side << " at the goal line";
        // The whole text must match: 0.0125 and -1.2000 pass, while 0.01 or 12.0000 do not.
        EXPECT_THAT(game.text(page + "/Bend/Value"), testing::MatchesRegex("-?[0-9]\\.[0-9]{4}")) << side;
        if (const char* folder = std::getenv("TOPCORNER_SHOTS"))
            game.run("shot {}/testing-computer-{}.png", folder, side);
    }
}

TEST(Testing, GoalsAndHeartsAreBookedWithoutAKick) {
    Benches tuning{"Tune"};
    Playtest& game = tuning.game;
    game.tap("TestingCanvas/Tray/Score page");
    // It starts at 100, one step down from nothing.
    game.tap("TestingCanvas/Tray/Pages/Score/Book a goal");
    game.tap("TestingCanvas/Tray/Pages/Score/Fewer");
    game.tap("TestingCanvas/Tray/Pages/Score/Book a goal");
    const Json state = game.state();
    // The first booking adds 100 and the second, after one step down, adds 50.
    EXPECT_EQ(state["level"]["totalGoals"], 150);
    const Json last = state["player"]["lastGoalPoints"];
    // Counted from the end because the newest goals come last: the goal of 100 left a 3 and the
    // later one of 50 a 2.
    EXPECT_EQ(last[last.size() - 2], 3);
    EXPECT_EQ(last[last.size() - 1], 2);

    game.tap("TestingCanvas/Tray/Pages/Score/Twelve hearts");
    EXPECT_EQ(game.state()["player"]["hearts"], 22);
}

TEST(Testing, TheSampleMatchIsFivePairsOfKicks) {
    Benches match{"Match"};
    Playtest& game = match.game;
    ScriptedPlayer player{game};
    // The player kicks wide whenever it is his turn; the computer kicks at him in between.
    for (int look = 0; look < 200 && !game.shows("TestingCanvas/Result"); ++look) {
        // A limit of 0 asks about this very moment without waiting. While the computer has its
        // turn the answer is not ok, and the loop simply looks again half a second later.
        if (game.ask("until 0 ready")["ok"]) player.kickWide();
        game.run("wait 0.5");
    }
    ASSERT_TRUE(game.shows("TestingCanvas/Result"));
    EXPECT_EQ(match.verdicts().size(), 10);
    EXPECT_EQ(game.text("TestingCanvas/Board/You"), "0");
    // The player has no goals, so he cannot win: the match is a draw if the computer has none
    // either, and lost otherwise.
    EXPECT_EQ(game.text("TestingCanvas/Result/Panel/Text"),
              game.text("TestingCanvas/Board/Computer") == "0" ? "Duel" : "You Lose");
}

/// The names of an element's attributes, in the order written.
std::vector<std::string> attributesOf(const pugi::xml_node& element) {
    std::vector<std::string> names;
    for (const pugi::xml_attribute& each : element.attributes()) names.emplace_back(each.name());
    return names;
}

// The names of the direct children, in document order. Text between elements would appear as an
// empty name, so comparing whole lists also notices stray text.
std::vector<std::string> childrenOf(const pugi::xml_node& element) {
    std::vector<std::string> names;
    for (const pugi::xml_node& each : element.children()) names.emplace_back(each.name());
    return names;
}

TEST(Testing, TheChallengeWriterSavesTheLevelInPlayInTheLevelFileForm) {
    Benches writer{"Level"};
    writer.game.tap("TestingCanvas/Tray/Number");
    writer.game.run("type 7");
    writer.game.run("key enter");
    // Taken before saving, to be compared with the first kick's position in the file.
    const Json ball = writer.ball();
    writer.game.tap("TestingCanvas/Tray/Save");
    const std::string status = writer.game.text("TestingCanvas/Tray/Status");
    ASSERT_THAT(status, HasSubstr("/XmlLevels/Level7Data.xml"));
    // The path runs from the first slash to the end of the status, so the message must have no
    // earlier slash and nothing after the file name.
    const std::string file = status.substr(status.find('/'));
    std::ifstream written{file};
    const std::string text(std::istreambuf_iterator<char>{written}, {});
    // Removed before the checks on its contents, so that a fatal one among them leaves no level
    // file behind.
    std::filesystem::remove(file);

    // One line of ASCII, with no declaration.
    EXPECT_TRUE(text.starts_with("<Level ")) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Where char is signed, a byte above 127 is negative, so the test for more than 0 turns down
    // non-ASCII letters as well as a zero byte.
    EXPECT_TRUE(std::ranges::all_of(text, [](char each) { return each > 0 && each != '\t'; }));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str())) << text;

    // The bench plays the first challenge, with its first kick from where the bench's ball stands.
    const Challenge& challenge = challengeTable().front();
    const pugi::xml_node level = document.document_element();
    EXPECT_STREQ(level.name(), "Level");
    EXPECT_THAT(attributesOf(level), ElementsAre("levelNumber", "numberOfPhases", "goalsNeeded"));
    EXPECT_EQ(level.attribute("levelNumber").as_int(), 7);
    EXPECT_EQ(level.attribute("numberOfPhases").as_int(), challenge.numberOfPhases);
    EXPECT_THAT(childrenOf(level), ElementsAre("Phases", "Objectives"));

    const std::vector<std::string> phases = childrenOf(level.child("Phases"));
    EXPECT_EQ(std::ssize(phases), challenge.numberOfPhases);
    EXPECT_TRUE(std::ranges::all_of(phases, [](const std::string& name) { return name == "Phase"; }));
    int index = 0;
    for (const pugi::xml_node& phase : level.child("Phases").children()) {
        // Adds the number of the kick to failure messages from inside the loop.
        SCOPED_TRACE(index);
        // The count of phases was checked without stopping the test, so at is used here: a phase
        // too many throws instead of reading past the table.
        const Challenge::PhaseInfoInspector& kick = challenge.phases.at(index);
        // The first kick is the one on the pitch, which the bench plays without a wall.
        const bool wall = index > 0 && kick.wall;
        using Names = std::vector<std::string>;
        const Names children = wall ? Names{"BallPosition", "GK", "BarrierPosition", "Requirements"}
                                    : Names{"BallPosition", "GK", "Requirements"};
        EXPECT_EQ(childrenOf(phase), children);
        EXPECT_THAT(attributesOf(phase.child("BallPosition")), ElementsAre("PosX", "PosY", "PosZ"));
        EXPECT_THAT(attributesOf(phase.child("GK")), ElementsAre("GK"));
        EXPECT_THAT(std::string{phase.child("GK").attribute("GK").value()}, testing::AnyOf("0", "1"));
        if (wall) {
            const pugi::xml_node barrier = phase.child("BarrierPosition");
            EXPECT_THAT(attributesOf(barrier), ElementsAre("PosX", "PosY", "PosZ", "RotX", "RotY", "RotZ"));
            // Angles have to be brought into the range from 0 up to but not including 360, so a
            // turn of -10 degrees would be written as 350.
            for (const char* angle : {"RotX", "RotY", "RotZ"}) {
                EXPECT_GE(barrier.attribute(angle).as_float(), 0);
                EXPECT_LT(barrier.attribute(angle).as_float(), 360);
            }
        }
        const pugi::xml_node requirements = phase.child("Requirements");
        EXPECT_THAT(attributesOf(requirements), ElementsAre("Size"));
        // The written size has to agree with the requirements that really follow it.
        EXPECT_EQ(requirements.attribute("Size").as_int(), std::ssize(childrenOf(requirements)));
        for (const pugi::xml_node& requirement : requirements.children()) {
            EXPECT_THAT(attributesOf(requirement),
                        ElementsAre("Type", "PosX", "PosY", "PosZ", "RotX", "RotY", "RotZ", "Scale"));
        }
        ++index;
    }
    const pugi::xml_node first = level.child("Phases").child("Phase").child("BallPosition");
    EXPECT_NEAR(first.attribute("PosX").as_float(), ball[0].get<float>(), 1e-3);
    EXPECT_NEAR(first.attribute("PosZ").as_float(), ball[2].get<float>(), 1e-3);

    const pugi::xml_node objectives = level.child("Objectives");
    EXPECT_THAT(attributesOf(objectives), ElementsAre("ObjectivesCount"));
    EXPECT_EQ(objectives.attribute("ObjectivesCount").as_int(), std::ssize(challenge.objectives));
    // Fatal, because the loop below takes one objective from the table for each element in the
    // file.
    ASSERT_EQ(std::ssize(childrenOf(objectives)), std::ssize(challenge.objectives));
    index = 0;
    for (const pugi::xml_node& objective : objectives.children()) {
        const Challenge::ObjectiveInspector& wanted = challenge.objectives.at(index++);
        EXPECT_STREQ(objective.name(), "Objective");
        // The Requirement attribute is written only when there is one. An objective with an empty
        // requirement has just three attributes and a ReqLength of 0.
        std::vector<std::string> attributes{"TotalGoals", "Area", "ReqLength"};
        if (!wanted.requirement.empty()) attributes.emplace_back("Requirement");
        EXPECT_EQ(attributesOf(objective), attributes);
        EXPECT_EQ(objective.attribute("TotalGoals").as_int(), wanted.totalGoals);
        EXPECT_EQ(objective.attribute("Area").as_int(), static_cast<int>(wanted.area));
        EXPECT_EQ(objective.attribute("ReqLength").as_int(), std::ssize(wanted.requirement));
    }

    writer.game.tap("TestingCanvas/Tray/Number");
    writer.game.run("type x");
    writer.game.run("key enter");
    writer.game.tap("TestingCanvas/Tray/Save");
    EXPECT_THAT(writer.game.text("TestingCanvas/Tray/Status"), HasSubstr("not a level number"));
}

TEST(Testing, TheDemoKicksByItselfAndItsBarJudgesTheNeedle) {
    Benches demo{"Demo"};
    demo.game.run("wait 6");
    EXPECT_GE(demo.verdicts().size(), 2) << "the computer takes every kick";
    demo.game.run("press 0.05 0.17");
    demo.game.tap("TestingCanvas/Tray/Judge");
    EXPECT_EQ(demo.game.text("TestingCanvas/Tray/Verdict"), "Fail") << "the zones never reach the bar's start";
}

TEST(Testing, AButtonThatCarriesItsOwnLevelOpensThePopupAndPlaysIt) {
    Benches trial{"Try"};
    Playtest& game = trial.game;
    // Kept from before the level is opened, so that the last check can show that the trial left
    // the player's stars alone.
    const Json before = game.state()["player"]["passedLevelsStars"];
    game.tap("TestingCanvas/Tray/Boxes");
    game.tap("LevelDetails/Panel/Foot/Play");
    game.run("until 20 scene Level1");
    game.run("until 20 ready");
    const Json state = game.state();
    EXPECT_EQ(state["level"]["LevelGameMode"], "BoxTakeDown");
    EXPECT_EQ(state["level"]["LevelInt"], 0) << "it counts as training";
    EXPECT_EQ(state["player"]["passedLevelsStars"], before);
}

TEST(Testing, WithoutTheDeveloperSettingNothingLeadsThere) {
    Benches player{"", false};
    // The start arguments still ask for the Testing scene, yet the game has to arrive at Home.
    player.game.run("until 10 scene Home");
    player.game.run("key t");
    const Json screen = player.game.run("ui");
    for (const Json& button : screen["buttons"]) {
        EXPECT_THAT(button["label"].get<std::string>(), testing::Not(HasSubstr("bench")));
    }
    EXPECT_EQ(player.game.state()["scene"], "Home");
}

} // namespace

} // namespace tc
