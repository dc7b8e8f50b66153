// The one head cosmetic a player wears: a hair style in a colour he picks, or a season's reward in its own colours.
// The dresser of each scene puts copies of the cosmetic's stored template "Rewards/" + name on the head anchors of
// the player's figures, or of the rival's. A name that comes from a save or from another player only ever selects
// among the cosmetics below, and is never made into a path of its own.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/home/wardrobe/WardrobeRecords.h"

#include <array>

namespace tc {

class Image;

/// Tinted in the colour that the player picks.
inline constexpr std::array<std::string_view, 6> kHairStyles{"crest", "afro", "bun", "spikes", "curls", "mohawk"};
/// Won in the online leaderboards, and worn in their own colours.
inline constexpr std::array<std::string_view, 15> kSeasonRewards{"capitan", "hipster", "vr",    "tavrin",  "dunsel",
                                                                 "cascos",  "norvale", "trex",  "pellumo", "brinto",
                                                                 "quazzle", "cactus",  "gafas", "voltrik", "spindra"};
std::vector<std::string_view> knownCosmetics();

class RewardsDresser final : public Component {
public:
    using Pelo = tc::Pelo;
    static constexpr std::string_view CurrentPelosKey = "Pelos";

    inline static Ref<RewardsDresser> Instance;
    static Pelo& CurrentPelo();
    static const std::string& CurrentPeloName() { return CurrentPelo().PeloName; }
    static void setCurrentPeloName(std::string name) { CurrentPelo().PeloName = std::move(name); }
    static Color CurrentColor() { return CurrentPelo().Color; }
    static void setCurrentColor(Color color) { CurrentPelo().Color = color; }
    /// The season rewards that the player has won.
    static std::vector<std::string> wonRewards();

    /// Replaces the worn cosmetic with the one stored under "Pelos"; an empty or unreadable one leaves it.
    static void LoadPelo();
    static void SavePelo();

    /// Where the player's figures and the rival's wear it; a figure's own hair is the anchor's sibling "Hair".
    std::vector<Ref<Object>> PlayersHeadEnd;
    std::vector<Ref<Object>> RivalsHeadEnd;

    void InstanciateMyRewards() { InstanciateSpecificRewards(CurrentPelo(), false); }
    void InstanciateSpecificRewards(const Pelo& reward, bool rival);
    void RemoveRewards(bool rival);
    void EnableRewards(bool rival) { showRewards(rival, true); }
    void DisableRewards(bool rival) { showRewards(rival, false); }

private:
    void awake() override;
    void start() override {
        RemoveRewards(false);
        InstanciateMyRewards();
    }

    std::vector<Ref<Object>>& anchors(bool rival) { return rival ? RivalsHeadEnd : PlayersHeadEnd; }
    void showRewards(bool rival, bool shown);

    /// The player's side and the rival's.
    std::array<bool, 2> hidden_{};
};

/// A cosmetic's button in the wardrobe; the one with no name takes the cosmetic off.
class PelosVestuario final : public Component {
public:
    bool IAmAReward = false;
    std::string PelosName;
    /// The child "LockIcon" when none is given.
    Ref<Image> LockIcon;
    TexturePtr Candado;
    TexturePtr TickVerde;
    /// The colour swatches, for a hair style.
    Ref<Object> ColorSelector;
    /// That this one is won in the online mode.
    Ref<Object> WarningUnlockOnline;
    inline static bool needToSave = false;

    void Select();
    /// The panel's save point.
    static void SavePelo();

private:
    void awake() override;
    void onEnable() override;
    bool won() const;
};

class ColoresVestuario final : public Component {
public:
    /// The selection frame.
    Ref<Image> Selected;
    Color myColor = kWhite;

    void Select();

private:
    void onEnable() override;
};

/// On the panel of cosmetics: closing it, however that happens, is a save point.
class PelosPanel final : public Component {
    void onDisable() override { PelosVestuario::SavePelo(); }
};

} // namespace tc
