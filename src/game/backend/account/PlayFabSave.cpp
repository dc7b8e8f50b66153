/*
 * Converts the player's progress between the game's own state, the short-keyed cloud record and
 * its JSON text. On the way out, the constructor copies `PlayerState` and `toJson` writes it. On
 * the way back, `fromJson` reads the members strictly, checks them with `fits`, and `ToSaveClass`
 * turns the result into a save. A new member of the record therefore has to be added to the
 * constructor, `ToSaveClass`, `toJson` and `fromJson`, and to `fits` if it needs a limit.
 */
#include "game/backend/account/PlayFabSave.h"

#include "game/backend/account/StrictJson.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

using strict::Json;

/// Well past any real career, and far below what would trouble the game.
constexpr std::size_t kMostLists = 64;
// Applies to one list of numbers, where `kMostLists` limits how many such lists stand side by
// side. Both limits are inclusive: 1024 entries pass and 1025 do not.
constexpr std::size_t kMostEntries = 1024;
constexpr float kMostCurrency = 1e9F;

// Keeps the order and the empty lists, since the position of a list is its meaning to `unwrapped`.
// `emplace_back` is needed because `ListInt`'s constructor from a vector is explicit.
std::vector<ListInt> wrapped(const PlayerState::Lists& lists) {
    std::vector<ListInt> out;
    out.reserve(lists.size());
    for (const std::vector<int>& each : lists) out.emplace_back(each);
    return out;
}

PlayerState::Lists unwrapped(const std::vector<ListInt>& lists) {
    PlayerState::Lists out;
    out.reserve(lists.size());
    for (const ListInt& each : lists) out.push_back(each.ToCollection());
    return out;
}

// Writes {{1, 2}, {}} as [{"l":[1,2]},{"l":[]}]. Starting from an explicit array makes no lists at
// all come out as [], which `read` accepts, and not as null, which it refuses.
Json listsJson(const std::vector<ListInt>& lists) {
    Json out = Json::array();
    for (const ListInt& each : lists) out.push_back(Json{{"l", each.l}});
    return out;
}

bool fits(const std::vector<int>& list) { return list.size() <= kMostEntries; }

// Checks the outer count first, then each inner list: 64 lists of 1024 numbers pass, 65 empty ones
// do not.
bool fits(const std::vector<ListInt>& lists) {
    return lists.size() <= kMostLists && std::ranges::all_of(lists, [](const ListInt& each) { return fits(each.l); });
}

// Zero and the limit itself pass. The finite test refuses infinity, which a number too large for a
// float can become on reading.
bool fits(float amount) { return std::isfinite(amount) && amount >= 0 && amount <= kMostCurrency; }

// The braces put the values into temporary arrays of one type each, so the whole numbers and the
// amounts are checked apart: the former need only be non-negative, the latter go through the float
// overload.
bool fits(const PlayFabSave& save) {
    const bool counts =
        std::ranges::all_of(std::array{save.allStars, save.currStg, save.cmc, save.cm, save.sl, save.ts, save.tg,
                                       save.tcg, save.ph, save.bgs, save.mdg, save.ssd, save.mw, save.ml},
                            [](int each) { return each >= 0; });
    return counts && fits(save.pls) && fits(save.e) && fits(save.plsl) && fits(save.lgp) && fits(save.t) &&
           std::ranges::all_of(std::array{save.c, save.d, save.h, save.mh, save.ss},
                               [](float each) { return fits(each); });
}

using strict::read;

// Stands beside the readers of `strict`, because their general list reader has no way to read a
// `ListInt`. Each element must be an object with an "l" list of whole numbers. The old contents of
// `lists` are replaced.
void read(const Json& json, const char* key, std::vector<ListInt>& lists) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_array()) throw strict::WrongKind{};
    lists.assign(found->size(), ListInt{});
    for (std::size_t i = 0; i < found->size(); ++i) read((*found)[i], "l", lists[i].l);
}

// Descends by hand through "energy" and its "date". `find` answers `end()` on a value that is not
// an object too, so one test covers both a missing member and one of the wrong kind.
void read(const Json& json, const char* key, SerializableEnergyManager& energy) {
    const auto found = json.find(key);
    if (found == json.end()) throw strict::WrongKind{};
    const Json& record = *found;
    const auto date = record.find("date");
    if (date == record.end()) throw strict::WrongKind{};
    read(*date, "year", energy.date.year);
    read(*date, "month", energy.date.month);
    read(*date, "day", energy.date.day);
    read(*date, "hour", energy.date.hour);
    read(*date, "minute", energy.date.minute);
    read(*date, "second", energy.date.second);
    read(record, "energy", energy.energy);
}

} // namespace

// Copies everything, so later changes to the player's state do not reach the record. The highest
// world and level are taken from their getters, and `timer` comes from the caller because it is
// handed over apart from the state.
PlayFabSave::PlayFabSave(const PlayerState& state, const SerializableEnergyManager& timer)
    : pls(wrapped(state.passedLevelsStars)), e(wrapped(state.equipments)), plsl(wrapped(state.passedLevelsSkillLevel)),
      lgp(state.lastGoalPoints), t(state.trophys), energy(timer), c(state.coins), d(state.diamonds), h(state.hearts),
      mh(state.maxHearts), ss(state.superShots), allStars(state.savedAllStars), currStg(state.currentStage),
      cmc(state.currMissionCounter), cm(state.currMission), sl(state.skillLevel), ts(state.totalShoots),
      tg(state.totalGoals), tcg(state.topCornerGoals), ph(state.poleHits), bgs(state.bestGoalStreak),
      mdg(state.maxDistGoal), ssd(state.superShotsDone), mw(state.GetMaxWorld()), ml(state.GetMaxLevel()),
      ab(state.audioBools), ads(state.adsOff) {}

// Undoes the constructor's renaming, member by member, and unwraps the three lists of lists.
SaveClass PlayFabSave::ToSaveClass() const {
    SaveClass save;
    save.coins = c;
    save.diamonds = d;
    save.hearts = h;
    save.maxHearts = mh;
    save.superShots = ss;
    save.savedAllStars = allStars;
    save.currentStage = currStg;
    save.currMissionCounter = cmc;
    save.currMission = cm;
    save.skillLevel = sl;
    save.totalShoots = ts;
    save.totalGoals = tg;
    save.topCornerGoals = tcg;
    save.poleHits = ph;
    save.bestGoalStreak = bgs;
    save.maxDistGoal = mdg;
    save.superShotsDone = ssd;
    save._maxWorld = mw;
    save._maxLevel = ml;
    save.audioBools = ab;
    save.adsOff = ads;
    save.energy = energy;
    save.lastGoalPoints = lgp;
    save.trophys = t;
    save.passedLevelsStars = unwrapped(pls);
    save.equipments = unwrapped(e);
    save.passedLevelsSkillLevel = unwrapped(plsl);
    // The record has no key for these two, so a save made from it starts both at zero.
    save.purchasesDone = 0;
    save.lastVersion = 0;
    return save;
}

// The keys must match those in `fromJson` letter for letter. Floats are widened to double and
// written with enough digits to come back unchanged: 0.1F is written as 0.10000000149011612 and
// read as the same float.
std::string PlayFabSave::toJson() const {
    const SerializableDateTime& date = energy.date;
    const Json json{{"pls", listsJson(pls)},
                    {"e", listsJson(e)},
                    {"plsl", listsJson(plsl)},
                    {"lgp", lgp},
                    {"t", t},
                    {"energy",
                     {{"date",
                       {{"year", date.year},
                        {"month", date.month},
                        {"day", date.day},
                        {"hour", date.hour},
                        {"minute", date.minute},
                        {"second", date.second}}},
                      {"energy", energy.energy}}},
                    {"c", c},
                    {"d", d},
                    {"h", h},
                    {"mh", mh},
                    {"ss", ss},
                    {"allStars", allStars},
                    {"currStg", currStg},
                    {"cmc", cmc},
                    {"cm", cm},
                    {"sl", sl},
                    {"ts", ts},
                    {"tg", tg},
                    {"tcg", tcg},
                    {"ph", ph},
                    {"bgs", bgs},
                    {"mdg", mdg},
                    {"ssd", ssd},
                    {"mw", mw},
                    {"ml", ml},
                    {"ab", ab},
                    {"ads", ads}};
    return json.dump();
}

std::optional<PlayFabSave> PlayFabSave::fromJson(std::string_view text) {
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, malformed text parses to a discarded value, which is no object either,
    // so this one test refuses both bad JSON and JSON of another shape.
    if (!json.is_object()) return std::nullopt;
    PlayFabSave save;
    // Every key is required: a missing one throws `WrongKind` just as a wrong type does, so a key
    // added here makes records written without it unreadable. Keys that are not asked for are
    // ignored. Whole numbers must be written as such: 3.0 is refused for an `int`.
    try {
        read(json, "pls", save.pls);
        read(json, "e", save.e);
        read(json, "plsl", save.plsl);
        read(json, "lgp", save.lgp);
        read(json, "t", save.t);
        read(json, "energy", save.energy);
        read(json, "c", save.c);
        read(json, "d", save.d);
        read(json, "h", save.h);
        read(json, "mh", save.mh);
        read(json, "ss", save.ss);
        read(json, "allStars", save.allStars);
        read(json, "currStg", save.currStg);
        read(json, "cmc", save.cmc);
        read(json, "cm", save.cm);
        read(json, "sl", save.sl);
        read(json, "ts", save.ts);
        read(json, "tg", save.tg);
        read(json, "tcg", save.tcg);
        read(json, "ph", save.ph);
        read(json, "bgs", save.bgs);
        read(json, "mdg", save.mdg);
        read(json, "ssd", save.ssd);
        read(json, "mw", save.mw);
        read(json, "ml", save.ml);
        read(json, "ab", save.ab);
        read(json, "ads", save.ads);
    } catch (const strict::WrongKind&) {
        // The half-filled `save` is dropped, so a caller gets either a whole record or none.
        return std::nullopt;
    }
    // The types are right by now; this looks at the sizes and ranges.
    if (!fits(save)) return std::nullopt;
    return save;
}

} // namespace tc
