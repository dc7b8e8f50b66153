/*
 * Builds the developer's testing scene: a pitch, a menu bar and the one bench that is currently
 * chosen. The choice lives in a file-level variable, so it outlasts the scene. A menu button
 * writes it through `chooseBench` and loads "Testing" again, and `buildTesting` then reads it to
 * pick the camera, the turn handling and the bench. Without the developer setting, the build stops
 * before anything is made and goes to "Home".
 */
#include "scenes/testing/TestingScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "game/career/LevelManager.h"
#include "platform/Settings.h"
#include "scenes/pitch/Pitch.h"
#include "scenes/testing/BenchParts.h"

namespace tc {

namespace {

using benches::kMenuHeight;
using kit::literal;

Bench chosen = Bench::Tuning;

struct BenchEntry {
    Bench bench;
    const char* name;
};

constexpr std::array<BenchEntry, 8> kBenches{{{Bench::Tuning, "Tune"},
                                              {Bench::Replay, "Replay"},
                                              {Bench::Keeping, "Keep"},
                                              {Bench::Match, "Match"},
                                              {Bench::Drawing, "Draw"},
                                              {Bench::Challenge, "Level"},
                                              {Bench::Demo, "Demo"},
                                              {Bench::Trial, "Try"}}};

/// Books each new kick as a level would, so that the distance shown is the kick's and not the flying ball's.
class KickBook final : public Component {
    void update() override {
        // Both flags fall together, and only once a reset is asked for, so a kick still under way
        // keeps `shooting` set.
        if (LevelManager::shouldreset) LevelManager::shouldreset = LevelManager::shooting = false;
    }
};

void addMenu(Object& canvas) {
    Object& bar =
        kit::shape(canvas, "Menu", place::band(1, -kMenuHeight / 2 - 4, kMenuHeight, 0), kit::kPanel).object();
    kit::iconButton(bar, "Back", "back", place::left({22, 0}, {36, 36})).onClick([] { scenes().load("Home"); });
    // Two rows, so that each name fits on its button at a size that can be read.
    constexpr std::size_t kPerRow = kBenches.size() / 2;
    // Four columns share 290 units, 72.5 each. The first is centred at 44 + 36.25 = 80.25 and the
    // last at 297.75; buttons are 4 narrower than their column, which leaves the gaps.
    const float width = (338 - 48) / static_cast<float>(kPerRow);
    for (std::size_t i = 0; i < kBenches.size(); ++i) {
        const BenchEntry entry = kBenches.at(i);
        const float x = 44 + width * (static_cast<float>(i % kPerRow) + 0.5F);
        const float y = i < kPerRow ? kMenuHeight / 4 : -kMenuHeight / 4;
        kit::button(bar, entry.name, literal(entry.name), place::left({x, y}, {width - 4, 34}),
                    entry.bench == chosen ? kit::kGold : kit::kBlue)
            .onClick([bench = entry.bench] {
                // The choice must be stored before the load, because the next build reads it.
                chooseBench(bench);
                scenes().load("Testing");
            });
    }
}

} // namespace

void chooseBench(Bench bench) { chosen = bench; }

void buildTesting(World& world) {
    if (!settings().developer) {
        log::warning("The test benches are for developers; set developer = true");
        scenes().load("Home");
        return;
    }
    // These values are static and would otherwise carry over from whatever was played before.
    LevelManager::LevelGameMode = LevelManager::GameMode::FreeKick;
    LevelManager::totalGoals = 0;
    LevelManager::setMultiplicador(1);
    // Three benches take the back camera. Match is also the one bench for which the pitch does not
    // drive the turns.
    const bool keeps = chosen == Bench::Keeping || chosen == Bench::Match || chosen == Bench::Demo;
    const Pitch pitch = buildPitch(world, {.drivesTurns = chosen != Bench::Match, .backCamera = keeps});
    world.create("Kicks").add<KickBook>();
    Object& canvas = kit::canvas(world, "TestingCanvas", 5);
    addMenu(canvas);
    switch (chosen) {
    case Bench::Tuning: benches::addTuning(canvas, pitch); break;
    case Bench::Replay: benches::addReplay(world, canvas); break;
    case Bench::Keeping: benches::addKeeping(world, canvas); break;
    case Bench::Match: benches::addMatch(world, canvas); break;
    case Bench::Drawing: benches::addDrawing(canvas, pitch); break;
    case Bench::Challenge: benches::addChallenge(world, canvas, pitch); break;
    case Bench::Demo: benches::addDemo(world, canvas); break;
    case Bench::Trial: benches::addTrials(world, canvas); break;
    }
}

} // namespace tc
