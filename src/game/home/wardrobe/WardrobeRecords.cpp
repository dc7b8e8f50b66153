/*
 * Turns the wardrobe's records into JSON text and back. Each reader starts from a new record and
 * overwrites only the fields that pass their checks, so one bad field does not spoil the others.
 * The writers use the keys that the readers look for, and the two sides must change together.
 */
#include "game/home/wardrobe/WardrobeRecords.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tc {

namespace {

using Json = nlohmann::ordered_json;

// Exceptions are off, so broken text parses to a discarded value, which is no object either.
// Callers can then search the result without a check of their own.
Json parsed(std::string_view text) {
    Json json = Json::parse(text, nullptr, false);
    return json.is_object() ? json : Json::object();
}

// A number is clamped, so 1.7 reads as 1; a missing or non-numeric channel takes the fallback.
float channel(const Json& color, const char* name, float fallback) {
    const auto found = color.find(name);
    return found != color.end() && found->is_number() ? std::clamp(found->get<float>(), 0.0F, 1.0F) : fallback;
}

} // namespace

bool Adquisitions::owns(int id) const { return std::ranges::find(idsUnlocked, id) != idsUnlocked.end(); }

Adquisitions readAdquisitions(std::string_view text, int count) {
    const Json json = parsed(text);
    Adquisitions record;
    const auto inRange = [count](const Json& id) {
        return id.is_number_integer() && id.get<int>() >= 0 && id.get<int>() < count;
    };
    if (const auto ids = json.find("idsUnlocked"); ids != json.end() && ids->is_array()) {
        for (const Json& id : *ids) {
            // Id 0 is already in the record, and duplicates are dropped: with a count of 5, [0, 3,
            // 3, 9] gives {0, 3}.
            if (inRange(id) && !record.owns(id.get<int>())) record.idsUnlocked.push_back(id.get<int>());
        }
    }
    // Must follow the loop above, because only an id already found to be owned can be worn;
    // otherwise 0 stays.
    if (const auto worn = json.find("idSelected"); worn != json.end() && inRange(*worn) && record.owns(*worn))
        record.idSelected = worn->get<int>();
    return record;
}

std::string toJson(const Adquisitions& record) {
    return Json{{"idsUnlocked", record.idsUnlocked}, {"idSelected", record.idSelected}}.dump();
}

Pelo readPelo(std::string_view text, const std::vector<std::string_view>& known) {
    const Json json = parsed(text);
    Pelo record;
    if (const auto name = json.find("PeloName"); name != json.end() && name->is_string()) {
        const auto match = std::ranges::find(known, name->get<std::string>());
        if (match != known.end()) record.PeloName = std::string{*match};
    }
    if (const auto color = json.find("Color"); color != json.end() && color->is_object()) {
        record.Color = {channel(*color, "r", 1), channel(*color, "g", 1), channel(*color, "b", 1),
                        channel(*color, "a", 1)};
    }
    if (const auto tint = json.find("UseColor"); tint != json.end() && tint->is_boolean())
        record.UseColor = tint->get<bool>();
    return record;
}

std::string toJson(const Pelo& record) {
    const Color& color = record.Color;
    return Json{{"PeloName", record.PeloName},
                {"Color", {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}}},
                {"UseColor", record.UseColor}}
        .dump();
}

} // namespace tc
