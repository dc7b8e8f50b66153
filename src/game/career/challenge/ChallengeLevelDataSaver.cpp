/*
 * Turns the challenge held by `ChallengeLevelSettings::Instance` into XML and stores it in a
 * numbered file. `challengeXml` builds the document from the root down, with small helpers that
 * append attributes to the node they are given. `Save` settles the number first, since it goes
 * into both the file's name and its text. `FillPhase` stands apart: it returns a snapshot of the
 * pitch and stores nothing.
 */
#include "game/career/challenge/ChallengeLevelDataSaver.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tc {

namespace {

// Enums are written as their numeric value and flags as 0 or 1, so reordering `REQUIREMENT_TYPE`
// or `Area` changes what the files say.
void addInt(pugi::xml_node element, const char* name, auto value) {
    element.append_attribute(name) = static_cast<int>(value);
}

void addFloat(pugi::xml_node element, const std::string& name, float value) {
    // Adding zero turns a negative zero into a plain one.
    element.append_attribute(name.c_str()) = fmt::format("{:.7G}", value + 0.0F).c_str();
}

// Adds one attribute per axis: "Pos" gives PosX, PosY and PosZ.
void addVector(pugi::xml_node element, const std::string& name, Vec3 value) {
    for (int axis = 0; axis < 3; ++axis) addFloat(element, name + "XYZ"[axis], value[axis]);
}

void addPhase(pugi::xml_node element, const ChallengeLevelSettings::PhaseInfo& phase) {
    addVector(element.append_child("BallPosition"), "Pos", phase.ballPosition);
    addInt(element.append_child("GK"), "GK", phase.goalKeeper);
    // Without a wall the element is left out altogether, even when the phase holds a barrier
    // position.
    if (phase.wall) {
        const pugi::xml_node barrier = element.append_child("BarrierPosition");
        addVector(barrier, "Pos", phase.barrierPosition);
        addVector(barrier, "Rot", toEuler(phase.barrierRotation));
    }
    pugi::xml_node requirements = element.append_child("Requirements");
    addInt(requirements, "Size", phase.reqs.size());
    for (const auto& each : phase.reqs) {
        const pugi::xml_node requirement = requirements.append_child("Requirement");
        addInt(requirement, "Type", each->GetType());
        addVector(requirement, "Pos", each->GetPosition());
        addVector(requirement, "Rot", each->GetRotation());
        addFloat(requirement, "Scale", each->GetScale());
    }
}

void addObjective(pugi::xml_node element, const ChallengeLevelSettings::Objective& objective) {
    addInt(element, "TotalGoals", objective.totalGoals);
    addInt(element, "Area", objective.area);
    addInt(element, "ReqLength", objective.requirements.size());
    if (!objective.requirements.empty()) addInt(element, "Requirement", objective.requirements.front());
}

} // namespace

std::string challengeXml(const ChallengeLevelSettings& level, int levelNumber) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Level");
    addInt(root, "levelNumber", levelNumber);
    addInt(root, "numberOfPhases", level.numberOfPhases);
    addInt(root, "goalsNeeded", level.goalsNeeded);
    pugi::xml_node phases = root.append_child("Phases");
    // `at` throws when the level claims more phases than it holds; surplus phases are not written.
    for (int i = 0; i < level.numberOfPhases; ++i) addPhase(phases.append_child("Phase"), level.phases.at(i));
    pugi::xml_node objectives = root.append_child("Objectives");
    addInt(objectives, "ObjectivesCount", level.objectives.size());
    for (const auto& objective : level.objectives) addObjective(objectives.append_child("Objective"), objective);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

std::optional<std::string> ChallengeLevelDataSaver::Save(bool overwrite) {
    const auto folder = std::filesystem::path{dataPath.empty() ? assets::folder() : dataPath} / "XmlLevels";
    // Worked out anew on each call, because the loop below changes `levelNumber`.
    const auto file = [&] { return folder / fmt::format("Level{}Data.xml", levelNumber); };
    // Passing false also clears the member, so later saves look for free numbers until it is set
    // again. With Level3Data.xml and Level4Data.xml present, a search from 3 ends at 5, and
    // `levelNumber` stays there.
    overwriteLevel = overwriteLevel && overwrite;
    std::error_code ignored;
    while (!overwriteLevel && std::filesystem::exists(file(), ignored)) ++levelNumber;

    std::filesystem::create_directories(folder, ignored);
    // A folder that could not be made shows up here, as a stream that fails to open.
    std::ofstream out{file(), std::ios::binary};
    // The flush brings out a late write error before the stream is tested.
    out << challengeXml(*ChallengeLevelSettings::Instance, levelNumber) << std::flush;
    if (!out) {
        log::error("Could not write {}", file().string());
        return std::nullopt;
    }
    return file().string();
}

// `reqs` stays empty and `goalReq` true. The barrier's place is recorded even without a wall;
// `GetBarrierPosition` then passes it over.
ChallengeLevelSettings::PhaseInfo ChallengeLevelDataSaver::FillPhase() const {
    return {.ballPosition = ball->position(),
            .barrierPosition = barrier->position(),
            .barrierRotation = barrier->rotation(),
            .goalKeeper = _hasGK,
            .wall = _hasWall};
}

} // namespace tc
