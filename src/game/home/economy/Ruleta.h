// The daily shot: once a day, by network time, the player kicks a ball at a prize wheel that a man carries across the
// goal. The segment that the ball touches first pays. Further shots that day are premium shots, bought or held.
#pragma once

#include "engine/scene/Component.h"
#include "game/shooting/Modes.h"

#include <array>

namespace tc {

class AnimacionCobrar;
class Animation;
class Animator;
class Button;
class Image;
class LevelLoader;
class MeshRenderer;
class Text;

/// On the home screen: takes the player to the wheel.
class RuletaHome final : public Component {
public:
    static constexpr const char* KeyDayDailyShot = "DayDailyShot";
    static constexpr const char* KeyBoolPremiumShotPurchased = "PremiumShot";

    Ref<LevelLoader> loader;
    bool loading = false;

    void LoadLevelRuleta();
};

class GajoRuleta;

class RuletaLevel final : public PrizeWheelShot {
public:
    inline static Ref<RuletaLevel> Instance;

    static constexpr float speed = 3.5F;
    static constexpr int maxSteps = 2;
    static constexpr int minSecToStep = 2;
    static constexpr int maxSecToStep = 5;

    /// The wheel with the man who carries it; it moves sideways.
    Ref<Object> Content;
    /// The level's own controls, hidden at the wheel.
    std::vector<Ref<Object>> ToDeactivate;
    /// Shows the prize won, or that today's shot is used. Has its clip.
    Ref<Object> RewardPanel;
    Ref<Image> RewardImage;
    Ref<Text> RewardAmount;
    Ref<Object> DailyShotUsed;
    /// Shown exactly while premium shots are held.
    Ref<Object> PremiumButtonPurchasedTapadera;
    Ref<Text> premiumCount;
    Ref<Animator> RuletinAnimator;
    /// Which shot the next kick is.
    Ref<Object> RuletaDiaria, RuletaPremium;
    /// The banners that announce each.
    Ref<Animation> TiradaDiariaText, TiradaPremiumText;
    Ref<Button> RetryButton;
    Ref<LevelLoader> loader;
    /// By currency.
    std::array<Ref<AnimacionCobrar>, 4> bursts;
    /// The segments clockwise from the top, as the kicker sees them, round the centre of the wheel.
    std::vector<Ref<GajoRuleta>> gajos;
    Ref<Object> wheelCentre;

    int currentPos = 0;
    int premiumShots = 0;
    bool firstHit = true;

    void EndTurn() override;
    void GajoHit(GajoRuleta& gajo);
    /// The ball is at the wheel's face, at this point: the segment under it is hit, if it is on the wheel.
    void BallOnWheel(Vec3 point);
    float wheelRadius = 1;
    void ShootFailed();
    /// Opens a premium shot. `inapp`: one has just been bought, and the preference already holds it.
    void OnPremiumPurchased(bool inapp);
    void OnExitButton();

    /// A paid hit would pay now.
    bool shotOpen() const;

private:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    Routine walker();
    Routine glow(Ref<MeshRenderer> segment);
    void showPremiumButton() const;

    /// The segment that the ball rides, from a paid hit until the next kick.
    Ref<Object> ridingOn;
    Vec3 rideOffset{};
    bool premiumOpen = false;
};

class GajoRuleta final : public Component {
public:
    enum class Currency { Hearts, Coins, Diamonds, Fireballs };

    Ref<Image> RewardImage;
    Currency CurrencyReward = Currency::Coins;
    /// What it pays, which its picture's label shows.
    int Amount = 0;
};

/// A trigger over the wheel's face.
class WheelFace final : public Component {
    void onTriggerEnter(Collider& other) override { onTriggerStay(other); }
    void onTriggerStay(Collider& other) override;
};

/// Where a ball that misses the wheel goes.
class TriggerRuletaFail final : public Component {
    void onTriggerEnter(Collider& other) override;
};

} // namespace tc
