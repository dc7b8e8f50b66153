/*
 * Builds the local player's profile, writes it as JSON and reads the rival's back. Writing copies
 * the fields as they are; the checks are all on the reading side, where `take` ignores values of
 * the wrong type and small helpers bring the rest into range. The reader with explicit limits does
 * the work, and the one without fills them from this game's own item counts. Categories index both
 * the equipment states and the item amounts of `DataSaver`, which must therefore keep the same
 * order.
 */
#include "game/worldcup/online/PlayerParameters.h"

#include "engine/core/Utf8.h"
#include "game/backend/PlayfabLogger.h"
#include "game/core/DataSaver.h"
#include "game/home/wardrobe/ExtrasVestuario.h"
#include "game/home/wardrobe/RewardsDresser.h"
#include "game/worldcup/GameManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tc {

namespace {

using Json = nlohmann::ordered_json;

// The gear categories, as the shop orders them.
constexpr int kBoots = 2;
constexpr int kBalls = 3;
constexpr int kSkins = 4;

// The position of the first item marked as equipped: if that is the third one, the result is 2. A
// category without a list, or with nothing equipped, gives item 0.
int equipped(int category) {
    const auto& gear = DataSaver::instance->equipments;
    if (category >= std::ssize(gear)) return 0;
    const auto found = std::ranges::find(gear[category], PlayerState::kEquipped);
    return found == gear[category].end() ? 0 : static_cast<int>(found - gear[category].begin());
}

// A category without an amount counts as one item, so `indexOr0` then lets only index 0 through.
int itemsIn(int category) {
    const auto& amounts = DataSaver::instance->equipsAmount;
    return category < std::ssize(amounts) ? amounts[category] : 1;
}

/// Visible letters only, and no more than `most` of them.
std::string printable(const std::string& text, int most) {
    // Works on code points, so the cut cannot split a character. Control characters go first and
    // do not use up the limit: with a limit of 25, a tab followed by 25 letters keeps all 25.
    std::u32string letters = decodeUtf8(text);
    std::erase_if(letters, [](char32_t letter) { return letter < 0x20 || (letter >= 0x7F && letter < 0xA0); });
    if (std::ssize(letters) > most) letters.resize(static_cast<std::size_t>(most));
    return encodeUtf8(letters);
}

// With a count of 4, indexes 0 to 3 stay, while -1 and 4 become 0.
int indexOr0(int index, int count) { return index >= 0 && index < count ? index : 0; }

// The finite test comes first because `std::clamp` would let a NaN through.
float unit(float channel) { return std::isfinite(channel) ? std::clamp(channel, 0.0F, 1.0F) : 1; }

// Fills the field only if the key is there with the right type; otherwise the field keeps what it
// had, which is how defaults survive.
template <class Value> void take(const Json& record, const char* key, Value& field) {
    const auto found = record.find(key);
    if (found == record.end()) return;
    if constexpr (std::same_as<Value, int>) {
        // Integers too large for an int are ignored, not wrapped: 4294967297 would narrow to 1,
        // which differs from the 64-bit value, so the field stays as it was.
        if (found->is_number_integer() && found->get<std::int64_t>() == found->get<int>()) field = found->get<int>();
    } else if constexpr (std::same_as<Value, float>) {
        if (found->is_number()) field = found->get<float>();
    } else if constexpr (std::same_as<Value, bool>) {
        if (found->is_boolean()) field = found->get<bool>();
    } else {
        if (found->is_string()) field = found->get<std::string>();
    }
}

} // namespace

// The values are not checked against any limits here; that is left to the receiver, whose game may
// have other item counts. Without a `PlayfabLogger` the nick is empty.
PlayerParameters localProfile() {
    return {.TeamKey = gameManager().dataMundial.keyPlayerOnline,
            .PlayerNick = PlayfabLogger::Instance ? PlayfabLogger::Instance->GetUserNick() : std::string{},
            .Reward = RewardsDresser::CurrentPelo(),
            .PremiumCloth = PremiumVestuario::myPremiumAdquisitions().idSelected,
            .VictoryAnim = VictoriaVestuario::myVictoriasAdquisitions().idSelected,
            .BallUsing = equipped(kBalls),
            .BotasUsing = equipped(kBoots),
            .PielUsing = equipped(kSkins)};
}

std::string toJson(const PlayerParameters& profile) {
    // The key names are the contract with `readProfile`: a key renamed on one side alone would
    // quietly fall back to its default on the other.
    const Color& tint = profile.Reward.Color;
    const Json json{{"TeamKey", profile.TeamKey},
                    {"PlayerNick", profile.PlayerNick},
                    {"Reward",
                     {{"PeloName", profile.Reward.PeloName},
                      {"Color", {{"r", tint.r}, {"g", tint.g}, {"b", tint.b}, {"a", tint.a}}},
                      {"UseColor", profile.Reward.UseColor}}},
                    {"PremiumCloth", profile.PremiumCloth},
                    {"VictoryAnim", profile.VictoryAnim},
                    {"BallUsing", profile.BallUsing},
                    {"BotasUsing", profile.BotasUsing},
                    {"PielUsing", profile.PielUsing},
                    // Pictures are the receiver's own to find.
                    {"BallUsingTexture", nullptr},
                    {"BotasUsingTexture", nullptr},
                    {"PielUsingTexture", nullptr}};
    return json.dump();
}

std::optional<PlayerParameters> readProfile(std::string_view text, const ProfileLimits& limits) {
    // Parsing without exceptions turns broken text into a discarded value, which is not an object
    // and so ends at the next test.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;

    PlayerParameters profile;
    // A missing team is the first; one that is there must be a team.
    if (const auto team = json.find("TeamKey"); team != json.end()) {
        // Clamped in 64 bits before the narrowing, or a large number could wrap into a real team:
        // 4294967296 would become 0. Clamped, it becomes `kTeamCount`, one past the last key.
        if (!team->is_number_integer() ||
            !isTeamKey(static_cast<int>(std::clamp<std::int64_t>(team->get<std::int64_t>(), -1, kTeamCount))))
            return std::nullopt;
        profile.TeamKey = team->get<int>();
    }
    take(json, "PlayerNick", profile.PlayerNick);
    // Cleaned even if the key was missing, which does no harm to an empty nick.
    profile.PlayerNick = printable(profile.PlayerNick, PlayerParameters::kNickLetters);
    if (const auto reward = json.find("Reward"); reward != json.end() && reward->is_object()) {
        Pelo& pelo = profile.Reward;
        take(*reward, "PeloName", pelo.PeloName);
        pelo.PeloName = printable(pelo.PeloName, PlayerParameters::kCosmeticLetters);
        take(*reward, "UseColor", pelo.UseColor);
        if (const auto color = reward->find("Color"); color != reward->end() && color->is_object()) {
            // A missing channel keeps the value of a new `Pelo`. The range check runs after each
            // read, so 1.7 becomes 1 and -0.2 becomes 0.
            for (const auto& [key, channel] : {std::pair{"r", &pelo.Color.r}, std::pair{"g", &pelo.Color.g},
                                               std::pair{"b", &pelo.Color.b}, std::pair{"a", &pelo.Color.a}}) {
                take(*color, key, *channel);
                *channel = unit(*channel);
            }
        }
    }
    take(json, "PremiumCloth", profile.PremiumCloth);
    profile.PremiumCloth = indexOr0(profile.PremiumCloth, limits.premiumKits);
    take(json, "VictoryAnim", profile.VictoryAnim);
    // `ProfileLimits` has no count of animations, so only negative values are corrected here; code
    // that uses this index cannot rely on an upper bound.
    profile.VictoryAnim = std::max(profile.VictoryAnim, 0);
    take(json, "BallUsing", profile.BallUsing);
    profile.BallUsing = indexOr0(profile.BallUsing, limits.balls);
    take(json, "BotasUsing", profile.BotasUsing);
    profile.BotasUsing = indexOr0(profile.BotasUsing, limits.boots);
    take(json, "PielUsing", profile.PielUsing);
    profile.PielUsing = indexOr0(profile.PielUsing, limits.skins);
    return profile;
}

std::optional<PlayerParameters> readProfile(std::string_view json) {
    // These are the receiver's counts: an item the rival has but this game does not know is shown
    // as item 0.
    return readProfile(json, {.premiumKits = static_cast<int>(gameManager().equipacionPremium.size()),
                              .balls = itemsIn(kBalls),
                              .boots = itemsIn(kBoots),
                              .skins = itemsIn(kSkins)});
}

} // namespace tc
