/*
 * Closes the goal off with rows of steel blocks and leaves out two randomly drawn cells. ResetWall
 * stops a build in progress, clears the old blocks, draws the cells and, in the GoalSpot mode,
 * starts the build routine, which sets the signs and then lays one row after another. Signs,
 * blocks and the points that holes() reports all come from placeOf, so they agree with each other.
 */
#include "game/shooting/targets/GoalSpotMode.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/career/LevelManager.h"
#include "game/shooting/targets/BoxScript.h"

namespace tc {

namespace {

using Mode = LevelManager::GameMode;

constexpr int kRows = 3;
constexpr int kHoleColumns = 8;
constexpr float kBlock = 0.8F;
constexpr float kThickness = 0.2F;
constexpr float kRowSeconds = 0.2F;

} // namespace

void GoalSpotMode::start() {
    ResetWall();
    const Mode mode = LevelManager::LevelGameMode;
    if (goalKeeper && (mode == Mode::GoalSpot || mode == Mode::Palo)) goalKeeper->setActive(false);
}

void GoalSpotMode::ResetWall() {
    // Stopped first, since a routine still waiting between rows would go on adding its blocks to
    // the new wall.
    building_.stop();
    for (Object* block : object().children()) world().destroy(*block);
    for (Cell& hole : holes_) hole = Cell{rng().range(0, kHoleColumns), rng().range(0, kRows)};
    if (LevelManager::LevelGameMode == Mode::GoalSpot) building_ = startRoutine(build());
}

Vec3 GoalSpotMode::placeOf(Cell cell) const {
    const Vec3 foot = object().position();
    const int column = cell.x - Boxes / 2;
    // With Boxes at 8 and the object at x = 0, cell (0, 1) gets x = -4 * 0.8 = -3.2 and y = 0.8 +
    // 0.4 = 1.2, the middle of the second row.
    return {(foot.x + static_cast<float>(column)) * kBlock, kBlock * static_cast<float>(cell.y) + kBlock / 2, foot.z};
}

Routine GoalSpotMode::build() {
    for (std::size_t i = 0; i < holes_.size(); ++i) {
        // A row shorter than the holes' reach may have its hole drawn beside it, where there is no block to leave out.
        holeSigns.at(i)->setPosition(placeOf(holes_.at(i)));
        holeSigns.at(i)->setActive(holes_.at(i).x < Boxes);
    }
    for (int row = 0; row < kRows; ++row) {
        for (int i = 0; i < Boxes; ++i) {
            const Cell cell{i, row};
            if (cell == holes_[0] || cell == holes_[1]) continue;
            Object& block = world().instantiate("Block", prefab, &object());
            block.setPosition(placeOf(cell));
            block.require<BoxScript>().turnToSteel(SteelMaterial, {kBlock, kBlock, kThickness});
            block.require<RigidBody>().setEnabled(false);
        }
        co_await seconds(kRowSeconds);
    }
}

} // namespace tc
