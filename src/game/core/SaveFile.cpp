/*
 * Turns a player's record into NRBF bytes and back. Encoding builds a graph of linked instances
 * (the record, its hearts timer and the timer's date) and hands it to the writer. Decoding reads a
 * graph, asks for its root as the save class and copies members by name into a default record.
 * Both directions go through visitState and visitDate, so one list of names serves writing and
 * reading and the two cannot drift apart.
 */
#include "game/core/SaveFile.h"

#include "platform/nrbf/Fields.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

namespace tc {

namespace {

constexpr const char* kLibrary = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// These class names go into written files and are also what decoding asks for, so a changed name
// shuts out saves that already exist.
constexpr const char* kSaveClass = "DataSaver+SaveClass";
constexpr const char* kTimerClass = "SerializableEnergyManager";
constexpr const char* kDateClass = "SerializableDateTime";

/// In the order of the file. The hearts timer follows them.
void visitState(auto& state, const auto& visit) {
    // The state is const when writing and mutable when reading. The visitor gets the field itself,
    // not a copy, so the same call can fill it.
    visit("coins", state.coins);
    visit("diamonds", state.diamonds);
    visit("hearts", state.hearts);
    visit("maxHearts", state.maxHearts);
    visit("superShots", state.superShots);
    visit("passedLevelsStars", state.passedLevelsStars);
    visit("savedAllStars", state.savedAllStars);
    visit("currentStage", state.currentStage);
    visit("trophys", state.trophys);
    visit("equipments", state.equipments);
    visit("currMissionCounter", state.currMissionCounter);
    visit("currMission", state.currMission);
    visit("passedLevelsSkillLevel", state.passedLevelsSkillLevel);
    visit("lastGoalPoints", state.lastGoalPoints);
    visit("skillLevel", state.skillLevel);
    visit("purchasesDone", state.purchasesDone);
    visit("audioBools", state.audioBools);
    visit("lastVersion", state.lastVersion);
    visit("adsOff", state.adsOff);
    visit("totalShoots", state.totalShoots);
    visit("totalGoals", state.totalGoals);
    // The string is the member's name in the file and need not match the field's spelling or case.
    // With another string, the value in existing saves would no longer be found.
    visit("TopCornerGoals", state.topCornerGoals);
    visit("PoleHits", state.poleHits);
    visit("BestGoalStreak", state.bestGoalStreak);
    visit("MaxDistGoal", state.maxDistGoal);
    visit("superShotsDone", state.superShotsDone);
    visit("MaxWorld", state._maxWorld);
    visit("MaxLevel", state._maxLevel);
}

void visitDate(auto& date, const auto& visit) {
    visit("year", date.year);
    visit("month", date.month);
    visit("day", date.day);
    visit("hour", date.hour);
    visit("minute", date.minute);
    visit("second", date.second);
}

nrbf::Type classType(const char* name) { return {.kind = nrbf::Kind::Class, .className = name}; }

nrbf::Reference addTimer(nrbf::Graph& graph, const SerializableEnergyManager& timer) {
    nrbf::InstanceWriter date{graph, kDateClass};
    visitDate(timer.date, [&](const char* name, int field) { date.put(name, field); });
    nrbf::InstanceWriter writer{graph, kTimerClass};
    // The timer holds only a reference to its date, which is an instance of its own in the graph.
    writer.put("date", classType(kDateClass), date.finish());
    writer.put("energy", timer.energy);
    return writer.finish();
}

nrbf::Graph toGraph(const SaveClass& record) {
    nrbf::Graph graph{.library = kLibrary};
    nrbf::InstanceWriter root{graph, kSaveClass};
    visitState(record, [&](const char* name, const auto& field) { root.put(name, field); });
    // The class is named even when there is no timer, since a null value cannot tell its own type.
    root.put("energy", classType(kTimerClass), record.energy ? addTimer(graph, *record.energy) : nrbf::Value{});
    graph.root = root.finish();
    return graph;
}

/// The type that our own files declare for a member.
nrbf::Type memberType(std::string_view className, std::string_view name) {
    // Built once, from a record whose timer is set. Without a timer the graph would hold no timer
    // or date instance, and their members would not be found below.
    static const nrbf::Graph sample = toGraph({{}, SerializableEnergyManager{}});
    for (const auto& entry : sample.nodes) {
        const auto* instance = std::get_if<nrbf::Instance>(&entry.second);
        if (!instance || instance->layout->name != className) continue;
        for (const nrbf::Member& member : instance->layout->members) {
            if (member.name == name) return member.type;
        }
    }
    // Reached for a class or a member that the sample does not hold.
    return nrbf::listMemberType(name);
}

/// None unless it has a date: without one there is no refill to resume.
std::optional<SerializableEnergyManager> takeTimer(nrbf::FieldReader& fields, const nrbf::Value& value) {
    if (nrbf::isNull(value)) return std::nullopt;
    const nrbf::Instance& stored = fields.instance(value, kTimerClass);
    if (nrbf::isNull(stored["date"])) return std::nullopt;

    SerializableEnergyManager timer;
    const nrbf::Instance& date = fields.instance(stored["date"], kDateClass);
    visitDate(timer.date, [&](const char* name, int& field) { fields.take(date[name], field); });
    fields.take(stored["energy"], timer.energy);
    return timer;
}

} // namespace

std::string encodeSave(const SaveClass& record) { return nrbf::write(toGraph(record)); }

SaveClass decodeSave(std::string_view bytes) {
    const nrbf::Graph graph = nrbf::read(bytes, memberType);
    nrbf::FieldReader fields{graph};
    const nrbf::Instance& root = fields.instance(graph.root, kSaveClass);

    SaveClass record;
    visitState(record, [&](const char* name, auto& field) { fields.take(root[name], field); });
    // The timer is taken apart from visitState because it may be absent and has a class of its
    // own.
    record.energy = takeTimer(fields, root["energy"]);
    return record;
}

} // namespace tc
