/*
 * Decodes the old save's object graph into a `PlayerState`, then turns its best scores into stars.
 * `memberType` tells the reader how to type each member by name, and `decodeOldSave` copies the
 * members it wants, leaving other fields at a new game's values. The scores come back raw, because
 * `convertBestScores` needs the level table to judge them.
 */
#include "game/core/OldSave.h"

#include "game/career/LevelTable.h"
#include "platform/nrbf/Fields.h"
#include "platform/nrbf/Reader.h"

#include <set>

namespace tc {

namespace {

constexpr std::string_view kRootClass = "DataSaveManager+SaveManager";
constexpr std::size_t kOldSlots = 109;
constexpr std::size_t kSlotsPerCheckpoint = 12;

nrbf::Type memberType(std::string_view /*className*/, std::string_view name) {
    using Names = std::set<std::string_view>;
    static const Names booleans{"AdsOff", "firstTime", "notFirstTime", "Stage2FirstTime", "Item"};
    static const Names integers{"coins",      "superShots",     "maxlives",      "lives",          "actualLevel",
                                "MissionInt", "MissionNumber",  "totalShoots",   "totalGoals",     "TopCornerGoals",
                                "PoleHits",   "BestGoalStreak", "MaxDistGoal",   "superShotsDone", "Fragments",
                                "Fragments1", "stage",          "purchasesDone", "allstarsSaved",  "skillLevel"};
    // Names in these sets are typed even where `decodeOldSave` does not take them, as with
    // "Fragments".
    if (booleans.contains(name)) return {nrbf::Kind::Primitive, nrbf::Primitive::Boolean};
    if (integers.contains(name)) return {nrbf::Kind::Primitive, nrbf::Primitive::Int32};
    if (name == "diamonds") return {nrbf::Kind::Primitive, nrbf::Primitive::Single};
    return nrbf::listMemberType(name);
}

} // namespace

OldSave decodeOldSave(std::string_view bytes) {
    const nrbf::Graph graph = nrbf::read(bytes, memberType);
    nrbf::FieldReader fields{graph};
    const nrbf::Instance& root = fields.instance(graph.root, kRootClass);
    // The type in the file and that of the field can differ: "coins" is an Int32 there and a float
    // in `PlayerState`.
    const auto take = [&](std::string_view name, auto& field) { fields.take(root[name], field); };

    OldSave old;
    PlayerState& state = old.state;
    take("AdsOff", state.adsOff);
    take("coins", state.coins);
    take("superShots", state.superShots);
    take("maxlives", state.maxHearts);
    take("lives", state.hearts);
    take("BestPerLevel", old.BestPerLevel);
    take("AudioBoolss", state.audioBools);
    take("diamonds", state.diamonds);
    take("MissionInt", state.currMissionCounter);
    take("MissionNumber", state.currMission);
    take("totalShoots", state.totalShoots);
    take("totalGoals", state.totalGoals);
    take("TopCornerGoals", state.topCornerGoals);
    take("PoleHits", state.poleHits);
    take("BestGoalStreak", state.bestGoalStreak);
    take("MaxDistGoal", state.maxDistGoal);
    take("superShotsDone", state.superShotsDone);
    take("purchasesDone", state.purchasesDone);
    return old;
}

ConvertedCareer convertBestScores(const std::vector<int>& bestPerLevel, const std::vector<LevelRow>& levels) {
    ConvertedCareer career;
    for (std::size_t level = 0; level < kOldSlots; ++level) {
        // Slots 0, 12, 24 and so on up to 108 are checkpoints: they get full stars without a look
        // at the score.
        if (level % kSlotsPerCheckpoint == 0) {
            career.stars.push_back(kMaxStars);
            continue;
        }
        const int best = level < bestPerLevel.size() ? bestPerLevel[level] : 0;
        // The first level without a score ends the career. If level 13 is the first such, slots 0
        // to 12 have been handled, including the checkpoint at 12, and `finished` stays false.
        if (best == 0) return career;
        // Throws `std::out_of_range` if the table has no row for a level that was passed.
        const LevelRow& row = levels.at(level);
        // With requirements of 10, 20 and 30, a best of 25 earns 2 stars.
        if (best >= row.star1Req) career.stars.push_back(best >= row.star3Req ? 3 : best >= row.star2Req ? 2 : 1);
    }
    career.finished = true;
    return career;
}

} // namespace tc
