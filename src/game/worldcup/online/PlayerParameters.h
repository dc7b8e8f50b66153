// What one player of an online match shows of himself: his team, his nick and his gear. It travels once, as JSON,
// before the match, and what arrives is the rival's word: `readProfile` keeps only what this game can show.
#pragma once

#include "engine/core/Color.h"
#include "game/home/wardrobe/WardrobeRecords.h"

#include <optional>
#include <string>
#include <string_view>

namespace tc {

struct PlayerParameters {
    static constexpr int kNickLetters = 25;
    static constexpr int kCosmeticLetters = 40;

    /// A key of `GameManager::equiposMundial`.
    int TeamKey = 0;
    std::string PlayerNick;
    Pelo Reward;
    /// 0 is the team's own kit.
    int PremiumCloth = 0;
    int VictoryAnim = 0;
    // By item, in the shop's order.
    int BallUsing = 0;
    int BotasUsing = 0;
    int PielUsing = 0;

    bool operator==(const PlayerParameters&) const = default;
};

/// How many of each thing this game has to show.
struct ProfileLimits {
    int premiumKits = 1;
    int balls = 1;
    int boots = 1;
    int skins = 1;
};

/// The local player as the rival will see him.
PlayerParameters localProfile();

std::string toJson(const PlayerParameters& profile);

/// Missing keys keep a new record's values. Nothing comes of a text that is not an object, nor of one whose team is
/// not a team; an index out of range falls back to the first item, and a nick is cut to its letters.
std::optional<PlayerParameters> readProfile(std::string_view json, const ProfileLimits& limits);
/// With this game's limits.
std::optional<PlayerParameters> readProfile(std::string_view json);

} // namespace tc
