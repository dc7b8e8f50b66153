/*
 * Holds the chosen challenge across scene loads and counts the kicks taken and the goals scored in
 * it. `SetLevel` copies a `Challenge` in before the scene loads, loading sets the kick count back
 * to 0, and `ResetChallenge` clears the goals when play starts. From then on `CheckObjective`
 * credits each goal, `PassPhase` moves on, and `IsLevelComplete` tells whether the player has won.
 * Most phase queries go through `phase()`, which throws once the kicks have run out.
 */
#include "game/career/challenge/ChallengeLevelSettings.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "game/career/LevelManager.h"
#include "game/core/Localization.h"

namespace tc {

// An objective takes its own area; `AnyArea` also takes every goal, and `AnyCorner` every corner.
bool ChallengeLevelSettings::Objective::isServedBy(Area goalArea) const {
    return area == goalArea || area == Area::AnyArea || (area == Area::AnyCorner && isCorner(goalArea));
}

std::string ChallengeLevelSettings::Objective::ToString() const {
    // By `Area`.
    constexpr std::array kWhere{" por el larguero",
                                " por la izquierda",
                                " por la derecha",
                                " por el centro",
                                " por la escuadra izquierda",
                                " por la escuadra derecha",
                                "",
                                " por la escuadra (cualquiera)",
                                ""};
    // Two goals on the left through one hoop read "Marca 2 goles por la izquierda pasando por 1
    // ARO".
    std::string text = fmt::format("Marca {} goles{}", totalGoals, kWhere.at(static_cast<std::size_t>(area)));
    if (const auto hoops = std::ranges::count(requirements, REQUIREMENT_TYPE::ARO); hoops > 0)
        text += fmt::format(" pasando por {} ARO", hoops);
    return text;
}

std::string ChallengeLevelSettings::Objective::describe() const {
    // By `Area`; one that names no part of the goal takes any.
    constexpr std::array kWhere{"Top",         "Left",    "Right",     "Normal", "CornerLeft",
                                "CornerRight", "AnyArea", "AnyCorner", "AnyArea"};
    // The table supplies the end of the text's key, so its entries must match the localization
    // keys: the centre asks for "Challenge.Goals.Normal".
    std::string text = localized(fmt::format("Challenge.Goals.{}", kWhere.at(static_cast<std::size_t>(area))),
                                 std::to_string(totalGoals));
    if (const auto hoops = std::ranges::count(requirements, REQUIREMENT_TYPE::ARO); hoops > 0)
        text += ' ' + localized("Challenge.Hoops", std::to_string(hoops));
    return text;
}

void ChallengeLevelSettings::awake() {
    if (Instance) return world().destroy(object());
    Instance = this;
    world().keep(object());
    // This is what lets a repeated challenge start from its first kick. Goals are not cleared here
    // but in `ResetChallenge`.
    scenes().onLoaded.subscribe(*this, [this](const std::string&) { currentPhase = 0; });
}

bool ChallengeLevelSettings::SetLevel(const Challenge& set) {
    // Tested before anything is changed, so a refused challenge leaves the one held intact.
    // Claiming fewer phases than there are is allowed; the surplus is not copied.
    if (set.numberOfPhases < 0 || set.numberOfPhases > std::ssize(set.phases)) {
        log::error("Challenge {} has {} of its {} phases", set.levelNumber + 1, set.phases.size(), set.numberOfPhases);
        return false;
    }
    levelNumber = set.levelNumber;
    numberOfPhases = set.numberOfPhases;
    currencyToEarn = set.currencyToEarn;
    phases.clear();
    for (int i = 0; i < numberOfPhases; ++i) {
        const Challenge::PhaseInfoInspector& kick = set.phases[i];
        phases.push_back({.ballPosition = kick.ballPosition,
                          .barrierPosition = kick.barrierPosition,
                          .barrierRotation = fromEuler(kick.barrierRotation),
                          .goalKeeper = kick.goalKeeper,
                          .wall = kick.wall});
    }
    objectives.clear();
    for (const Challenge::ObjectiveInspector& each : set.objectives)
        objectives.push_back({.totalGoals = each.totalGoals, .area = each.area, .requirements = each.requirement});
    LevelManager::LevelGameMode = LevelManager::GameMode::Challenge;
    return true;
}

// One goal can serve several objectives: one in the left corner counts for that corner, for any
// corner and for anywhere. Counts may run past `totalGoals`, which `isDone` allows for.
void ChallengeLevelSettings::CheckObjective(Area area) {
    for (Objective& objective : objectives) objective.currentGoals += objective.isServedBy(area) ? 1 : 0;
}

// With no objectives this is true at once, before a kick is taken.
bool ChallengeLevelSettings::IsLevelComplete() const { return std::ranges::all_of(objectives, &Objective::isDone); }

void ChallengeLevelSettings::ResetChallenge() {
    for (Objective& objective : objectives) objective.currentGoals = 0;
}

Vec3 ChallengeLevelSettings::GetBarrierPosition() { return phase().wall ? phase().barrierPosition : Vec3{0, -20, 0}; }

// The range is tested first because `phase()` throws after the last kick, when `currentPhase`
// equals the number of phases.
bool ChallengeLevelSettings::NeedsGoal() { return currentPhase < std::ssize(phases) && phase().goalReq; }

// True for a phase without requirements. Unlike `NeedsGoal`, it must not be called after the last
// kick.
bool ChallengeLevelSettings::CheckLevelRequirements() {
    return std::ranges::all_of(phase().reqs, &ILevelRequirement::RequirementDone);
}

void ChallengeLevelSettings::SetRequirements(int index) {
    for (const auto& requirement : phase(index).reqs) requirement->SetRequirement();
}

void ChallengeLevelSettings::RestartRequirements(int index) {
    for (const auto& requirement : phase(index).reqs) requirement->RestartRequirement();
}

// When the counts differ, all phases are replaced by default ones, including those already filled
// in; when they agree, nothing is touched.
void ChallengeLevelSettings::InitializePhases() {
    if (std::ssize(phases) != numberOfPhases) phases.assign(numberOfPhases, {});
}

} // namespace tc
