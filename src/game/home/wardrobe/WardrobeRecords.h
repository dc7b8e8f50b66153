// The small records that the wardrobe keeps in the preference store as JSON, with the field names as keys.
// A text that cannot be read, and any value outside what the game offers, give the new record's values.
#pragma once

#include "engine/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace tc {

/// What a family of extras, premium kits or victory dances, the player owns and wears.
struct Adquisitions {
    /// Id 0 is owned from the start.
    std::vector<int> idsUnlocked{0};
    int idSelected = 0;

    bool owns(int id) const;
};

/// `count` is the number of ids on offer.
Adquisitions readAdquisitions(std::string_view json, int count);
std::string toJson(const Adquisitions& record);

/// The head cosmetic: a hair style in a colour, or a season's reward in its own colours.
struct Pelo {
    /// Empty for none.
    std::string PeloName;
    tc::Color Color = kWhite;
    bool UseColor = false;

    bool operator==(const Pelo&) const = default;
};

/// Only names in `known` are taken; any other gives no cosmetic.
Pelo readPelo(std::string_view json, const std::vector<std::string_view>& known);
std::string toJson(const Pelo& record);

} // namespace tc
