/*
 * Builds the scene that lists the challenges, one card for each entry of challengeTable, in the
 * table's order. A card's Play button goes to a ChallengeLevelSetter that was given that card's
 * challenge, and the level scene reads the choice from ChallengeLevelSettings::Instance. The back
 * button goes home through the loading screen's loader.
 */
#include "game/career/challenge/ChallengeLevelSettings.h"
#include "game/worldcup/GameManager.h"
#include "scenes/career/ChallengeScenes.h"
#include "scenes/career/GoalDiagram.h"
#include "scenes/home/Banner.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Music.h"
#include "scenes/startup/LoadingScreen.h"

#include <fmt/core.h>

namespace tc {

namespace {

using kit::literal;

void addChallengeRow(Object& rows, const Challenge& challenge) {
    // Level numbers count from 0, but players see them from 1: levelNumber 0 becomes "Challenge
    // 1".
    const std::string number = std::to_string(challenge.levelNumber + 1);
    Object& card = kit::card(rows, "Challenge " + number, place::band(1, 0, 66)).object();
    Object& disc = kit::picture(card, "Disc", "Career/button-selected", place::left({30, -1}, {50, 50})).object();
    kit::title(disc, "Number", literal(number), place::centre({-0.5F, 2}, {34, 26}), 19);

    // The goals stand in a row at 82, 129, 176 and so on. They are 42 wide, so a step of 47 leaves
    // a gap of 5.
    float x = 82;
    for (const Challenge::ObjectiveInspector& objective : challenge.objectives) {
        Object& goal = addGoalDiagram(card, objective.area, place::left({x, 9}, {42, 24}));
        kit::title(goal, "Goals", literal(fmt::format("×{}", objective.totalGoals)), place::bottom({0, -13}, {42, 20}),
                   15);
        x += 47;
    }
    Object& boot = kit::icon(card, "Boot", "boot", place::right({-80, 10}, {26, 26})).object();
    kit::title(boot, "Kicks", literal(std::to_string(challenge.numberOfPhases)), place::bottom({0, -13}, {30, 20}), 15);
    kit::iconButton(card, "Play", "play", place::right({-33, 0}, {50, 50}), kit::kGreen)
        .onClick(card.add<ChallengeLevelSetter>(challenge), &ChallengeLevelSetter::LoadLevel);
}

} // namespace

void buildChallengeHome(World& world) {
    world.create("ChallengeLevelSettings").add<ChallengeLevelSettings>();
    kit::music(world.create("Music"), "Sound/BG_Football_Menu");
    Object& canvas = kit::canvas(world);
    kit::backdrop(canvas);

    Object& body = shrinkForBanner(kit::panel(canvas, "Panel", place::fill(10, 10, 10, 44)).object());
    kit::ribbon(body, "Ribbon", "Map.Challenges", place::top({}, {190, 44}));
    kit::sentence(body, "Intro", "Challenge.Intro", place::band(1, -50, 36, 18), 13).colored(kit::kMist);
    Object& rows = kit::list(body, "List", place::fill(9, 4, 9, 70)).content->object();
    for (const Challenge& challenge : challengeTable()) addChallengeRow(rows, challenge);

    // The loader comes before the back button, whose handler keeps a reference to it. That handler
    // sets the flag before it starts loading, so "Home" finds it set.
    LevelLoader& loader = addLoadingScreen(world);
    kit::iconButton(canvas, "Back", "back", place::topLeft({27, -42}, {40, 44})).onClick([&loader] {
        // Straight back to the map, where the challenges' button is.
        gameManager().juegoAbierto = true;
        loader.LoadMyLevel("Home");
    });
}

} // namespace tc
