// The cloud copy of the progress: the record "Save", which holds the save file's facts under short keys.
#pragma once

#include "game/core/PlayerState.h"

#include <optional>
#include <string>
#include <string_view>

namespace tc {

/// One inner list of a list of lists, as the record writes it: {"l": [...]}.
struct ListInt {
    std::vector<int> l;

    ListInt() = default;
    explicit ListInt(std::vector<int> list) : l(std::move(list)) {}
    std::vector<int> ToCollection() const { return l; }
    bool operator==(const ListInt&) const = default;
};

struct PlayFabSave {
    std::vector<ListInt> pls;
    std::vector<ListInt> e;
    std::vector<ListInt> plsl;
    std::vector<int> lgp;
    std::vector<int> t;
    SerializableEnergyManager energy;
    float c = 0;
    float d = 0;
    float h = 0;
    float mh = 0;
    float ss = 0;
    int allStars = 0;
    int currStg = 0;
    int cmc = 0;
    int cm = 0;
    int sl = 0;
    int ts = 0;
    int tg = 0;
    int tcg = 0;
    int ph = 0;
    int bgs = 0;
    int mdg = 0;
    int ssd = 0;
    int mw = 0;
    int ml = 0;
    std::array<bool, 2> ab{};
    bool ads = false;

    PlayFabSave() = default;
    /// The player's state as it stands, with the hearts timer's record.
    PlayFabSave(const PlayerState& state, const SerializableEnergyManager& timer);

    SaveClass ToSaveClass() const;

    std::string toJson() const;
    /// None for a text that is not such a record, or one that no honest game could have written.
    static std::optional<PlayFabSave> fromJson(std::string_view text);

    bool operator==(const PlayFabSave&) const = default;
};

} // namespace tc
