/*
 * Writes the "Data" record as JSON, lays a received record over an existing one, and merges lists
 * of identifiers. Unlike the progress record, this one may be partial: `overwrittenBy` passes each
 * known key to `overwrite`, which leaves a list alone when its key is absent.
 */
#include "game/backend/account/UserData.h"

#include "game/backend/account/StrictJson.h"

#include <algorithm>

namespace tc {

namespace {

using strict::Json;

/// Far more kits, dances and rewards than the game has.
constexpr std::size_t kMostEntries = 1024;

// True means that nothing was wrong, not that something changed. A list may be half replaced when
// this answers false, so the caller must then throw it away.
template <class Value> bool overwrite(const Json& json, const char* key, std::vector<Value>& list) {
    const auto found = json.find(key);
    if (found == json.end()) return true;
    if (!found->is_array() || found->size() > kMostEntries) return false;
    try {
        strict::read(*found, list);
        return true;
    } catch (const strict::WrongKind&) {
        return false;
    }
}

} // namespace

std::string UserData::toJson() const {
    return Json{{"Rewards", Rewards}, {"EquipPremium", EquipPremium}, {"Bailes", Bailes}}.dump();
}

std::optional<UserData> UserData::overwrittenBy(std::string_view json) const {
    const Json parsed = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) return std::nullopt;
    // Works on a copy, so that a bad third list cannot leave the first two changed in this record.
    UserData out = *this;
    if (!overwrite(parsed, "Rewards", out.Rewards) || !overwrite(parsed, "EquipPremium", out.EquipPremium) ||
        !overwrite(parsed, "Bailes", out.Bailes)) {
        return std::nullopt;
    }
    return out;
}

// The search covers what was just appended, so duplicates in `b` are added once: {0, 3} with {3,
// 5, 5} becomes {0, 3, 5} and answers true. The order of `a` is kept.
bool MeterEnALoQueNoTengaDeB(std::vector<int>& a, const std::vector<int>& b) {
    bool grew = false;
    for (const int each : b) {
        if (std::ranges::find(a, each) != a.end()) continue;
        a.push_back(each);
        grew = true;
    }
    return grew;
}

} // namespace tc
