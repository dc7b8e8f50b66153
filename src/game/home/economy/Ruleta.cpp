/*
 * Sets up the visit to the prize wheel, moves the wheel, and turns a ball's contact with it into a
 * prize. WheelFace reports the ball's position, BallOnWheel finds the segment, and GajoHit pays,
 * uses up a shot and fixes the ball to the wheel; EndTurn undoes this before the next kick.
 * firstHit is true while a hit may still pay, and ridingOn is set from a paid hit until EndTurn.
 * The active state of RuletaDiaria is game state as well as display, because it tells whether the
 * free shot is still open.
 */
#include "game/home/economy/Ruleta.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/LevelData.h"
#include "game/career/LevelManager.h"
#include "game/career/LevelTable.h"
#include "game/core/DataSaver.h"
#include "game/core/LevelLoader.h"
#include "game/home/ads/MacroAdsManager.h"
#include "game/home/economy/AnimacionCobrar.h"
#include "game/home/economy/ChestRewardController.h"
#include "game/home/economy/Purchaser.h"
#include "game/home/menus/MainMenuSelect.h"
#include "game/home/menus/TopBarControl.h"
#include "game/shooting/Field.h"
#include "game/shooting/ball/Shoot.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Preferences.h"

namespace tc {

namespace {

/// Box take-down, whose boxes the wheel leaves out.
constexpr int kBoxMode = 5;
/// Shots and points that no visit reaches.
constexpr int kOutOfReach = 100000;
constexpr int kWheelKeeper = 10;
constexpr float kStillChance = 0.3F;
constexpr float kGlowRate = 5;
constexpr float kGlowTop = 0.8F;

bool isBall(const Collider& collider) { return collider.object().tag == tags::kBall; }

} // namespace

void RuletaHome::LoadLevelRuleta() {
    // The flag is never set back, so further presses do not load the level twice.
    if (std::exchange(loading, true)) return;
    LevelData::instance->fill({.SelectedGameMode = kBoxMode,
                               .LevelInt = 1,
                               .IsTimer = false,
                               .IsPoints = false,
                               .MaxShots = kOutOfReach,
                               .GoldReq = kOutOfReach,
                               .SilverReq = kOutOfReach,
                               .BronzeReq = kOutOfReach,
                               .Cost = 0,
                               .GKLevel = kWheelKeeper});
    ChestRewardController::previousStars = kMaxStars;
    LevelData::instance->Ruleta = true;
    loader->LoadMyLevel("Level1");
}

void RuletaLevel::awake() { Instance = this; }

void RuletaLevel::onDestroy() {
    // Another wheel may have registered itself before this one is destroyed; its pointer must
    // stay.
    if (Instance.get() == this) Instance = nullptr;
}

void RuletaLevel::start() {
    // In an ordinary level the wheel removes itself before it starts the walker or listens for
    // purchases.
    if (!LevelManager::Ruleta) {
        Content->setActive(false);
        object().setActive(false);
        return;
    }
    // Held shots are only counted here. None is open until OnPremiumPurchased sets premiumOpen.
    premiumShots = prefs().getInt(RuletaHome::KeyBoolPremiumShotPurchased, 0);
    Content->setActive(true);
    for (const auto& control : ToDeactivate) control->setActive(false);
    if (RetryButton) RetryButton->interactable = false;
    startRoutine(walker());
    showPremiumButton();
    Purchaser::onPremiumShotBought.subscribe(*this, [this] { OnPremiumPurchased(true); });

    // The default of -1 is no day of the year, so a player with nothing stored gets the free shot.
    if (prefs().getInt(RuletaHome::KeyDayDailyShot, -1) == todaysDayOfYear()) {
        DailyShotUsed->setActive(true);
        RewardAmount->object().setActive(false);
        RewardImage->object().setActive(false);
        RewardPanel->setActive(true);
        RuletaDiaria->setActive(false);
        RuletaPremium->setActive(true);
    } else {
        TiradaDiariaText->object().setActive(true);
        TiradaDiariaText->play();
        RuletaDiaria->setActive(true);
        RuletaPremium->setActive(false);
    }
}

// The free shot needs no opening, but a premium one must be both held and opened.
bool RuletaLevel::shotOpen() const { return RuletaDiaria->activeSelf() || (premiumOpen && premiumShots > 0); }

Routine RuletaLevel::walker() {
    co_await seconds(static_cast<float>(rng().range(0, 6)));
    while (true) {
        if (rng().value() <= kStillChance) {
            RuletinAnimator->setTrigger("Aqui");
        } else {
            // At either end the step is forced back towards the middle: at 2 he goes left to 1, at
            // -2 right to -1. Elsewhere it is an even chance, so currentPos stays within maxSteps.
            // The routine only picks the step and keeps count; update moves the wheel while the
            // animation is in that state.
            const bool left = std::abs(currentPos) >= maxSteps ? currentPos > 0 : rng().value() > 0.5F;
            RuletinAnimator->setTrigger(left ? "PasoIzq" : "PasoDer");
            currentPos += left ? -1 : 1;
        }
        co_await seconds(static_cast<float>(rng().range(minSecToStep, maxSecToStep + 1)));
    }
}

void RuletaLevel::update() {
    if (ridingOn) Shoot::share->_ball->object().setPosition(ridingOn->position() + rideOffset);
    // The man walks the wheel for as long as he is in a step; to his right is to the player's left.
    const Animator& figure = *RuletinAnimator;
    float direction = 0;
    if (figure.inState("PasoDer")) direction = -1;
    if (figure.inState("PasoIzq")) direction = 1;
    Content->setPosition(Content->position() + Vec3{direction * speed * Time::delta(), 0, 0});
}

void RuletaLevel::BallOnWheel(Vec3 point) {
    const Vec3 off = point - wheelCentre->position();
    // An empty list must stop here, before its size is used as a divisor and, less one, as an
    // index. Only the distance across the face counts; depth is ignored.
    if (gajos.empty() || !firstHit || glm::length(Vec2{off}) > wheelRadius) return;
    const float share = 360.0F / static_cast<float>(gajos.size());
    // With x before y, atan2 measures clockwise from the top. Half a share is added so that the
    // first segment is centred on the top instead of starting there. With 8 segments of 45
    // degrees, a ball straight to the right is at 90, shifted to 112.5, which gives index 2.
    const float clockwise = std::fmod(glm::degrees(std::atan2(off.x, off.y)) + 360.0F + share / 2, 360.0F);
    // The cap guards against rounding that would give an index one past the end.
    const auto index = std::min(static_cast<std::size_t>(clockwise / share), gajos.size() - 1);
    GajoHit(*gajos.at(index));
}

void RuletaLevel::GajoHit(GajoRuleta& gajo) {
    if (!firstHit) return;
    // Neither today's shot nor a premium one is open: the panel is up, and the kick pays nothing.
    if (!shotOpen()) return ShootFailed();
    // Closes the wheel to further contacts, which arrive for as long as the ball stays in the
    // trigger. It also keeps glow running until EndTurn sets it back.
    firstHit = false;

    DataSaver& player = *DataSaver::instance;
    const auto amount = static_cast<float>(gajo.Amount);
    using Currency = GajoRuleta::Currency;
    switch (gajo.CurrencyReward) {
    case Currency::Hearts: player.hearts += amount; break;
    case Currency::Coins: player.coins += amount; break;
    case Currency::Diamonds: player.diamonds += amount; break;
    case Currency::Fireballs: player.superShots += amount; break;
    }
    // The bursts are indexed by the enum's value, so their order must match Currency. An empty
    // entry is skipped.
    if (const auto& burst = bursts.at(static_cast<std::size_t>(gajo.CurrencyReward))) burst->DoAnimacionCobrar();
    player.SaveData();

    // The free shot is used up first, even if a premium one is already open.
    if (RuletaDiaria->activeSelf()) {
        prefs().setInt(RuletaHome::KeyDayDailyShot, todaysDayOfYear());
        analytics().logEvent("RuletinNormal");
    } else {
        premiumShots -= 1;
        // Each premium shot is opened separately: with 3 held, a hit leaves 2, and the next pays
        // only after it has been opened.
        premiumOpen = false;
        prefs().setInt(RuletaHome::KeyBoolPremiumShotPurchased, premiumShots);
        showPremiumButton();
        analytics().logEvent("RuletinPremium");
    }
    TopBarControl::UpdateTopBar(true);

    RewardImage->sprite = gajo.RewardImage->sprite;
    RewardAmount->text = "+" + std::to_string(gajo.Amount);
    RewardAmount->object().setActive(true);
    RewardImage->object().setActive(true);
    DailyShotUsed->setActive(false);
    RewardPanel->setActive(true);
    RewardPanel->require<Animation>().play();

    // The ball rides the wheel, in front of the segment, until the next kick is prepared.
    RigidBody& ball = *Shoot::share->_ball;
    ridingOn = gajo.object();
    // Update now places the ball every frame, so physics must not move it as well.
    ball.isKinematic = true;
    ball.useGravity = false;
    ball.velocity = {};
    const Vec3 at = ball.object().position();
    // Keeps the ball where it struck, sideways and in height, but sets its depth one radius in
    // front of the segment. A ball at x 1.5 on a segment at x 1 keeps an offset of 0.5 while the
    // wheel walks.
    rideOffset = Vec3{at.x, at.y, gajo.object().position().z - field::kBallRadius} - gajo.object().position();
    ball.object().setPosition(gajo.object().position() + rideOffset);

    RuletinAnimator->setTrigger("Hype");
    if (const auto cheer = object().get<AudioSource>()) cheer->play();
    if (const auto look = gajo.object().getInChildren<MeshRenderer>()) startRoutine(glow(look));
}

// Swings the segment's colour towards white and back until the turn ends. At a rate of 5 and a top
// of 0.8, each way takes about 0.16 seconds.
Routine RuletaLevel::glow(Ref<MeshRenderer> segment) {
    Material& paint = segment->material();
    const Color base = paint.color;
    float light = 0;
    float direction = 1;
    while (!firstHit) {
        co_await endOfFrame();
        light += direction * kGlowRate * Time::delta();
        if (light >= kGlowTop) direction = -1;
        if (light <= 0) direction = 1;
        // A long frame can carry the light past either end before the direction turns, hence the
        // clamp.
        paint.color = lerp(base, kWhite, clamp01(light));
    }
    // Without this the segment would keep whatever tint the last frame gave it.
    paint.color = base;
}

// Only a gesture: no shot is used up, so a kick that misses can be taken again.
void RuletaLevel::ShootFailed() { RuletinAnimator->setTrigger("NoDedo"); }

void RuletaLevel::EndTurn() {
    // Only a paid hit sets ridingOn. After a miss there is nothing to undo, and the shot that was
    // open stays open.
    if (!std::exchange(ridingOn, nullptr)) return;
    firstHit = true;
    RigidBody& ball = *Shoot::share->_ball;
    ball.isKinematic = true;
    // The kick takes the body off its rails; it must fall again then.
    ball.useGravity = true;
    // The position and the step count go back to the middle together; otherwise the walker's
    // limits would no longer match where the wheel stands.
    Content->setPosition({0, Content->position().y, Content->position().z});
    currentPos = 0;
    RuletaDiaria->setActive(false);
    RuletaPremium->setActive(true);
    // A premium shot bought before the day's free one was kicked is next; the prize panel must not hold it up.
    if (shotOpen()) RewardPanel->setActive(false);
}

// Without inapp this opens a shot already held, using the count in memory. With none held it only
// refreshes the button.
void RuletaLevel::OnPremiumPurchased(bool inapp) {
    if (inapp) premiumShots = prefs().getInt(RuletaHome::KeyBoolPremiumShotPurchased, 0);
    showPremiumButton();
    if (premiumShots <= 0) return;
    premiumOpen = true;
    RewardPanel->setActive(false);
    TiradaDiariaText->object().setActive(false);
    TiradaPremiumText->object().setActive(true);
    TiradaPremiumText->play();
}

void RuletaLevel::showPremiumButton() const {
    PremiumButtonPurchasedTapadera->setActive(premiumShots > 0 && !premiumOpen);
    if (premiumCount) premiumCount->text = "×" + std::to_string(premiumShots);
}

void RuletaLevel::OnExitButton() {
    // Home is loaded from the ad's callback, not by the press itself.
    MacroAdsManager::Instance->ShowInterstitialWithCallback(guarded(*this, [this] { loader->LoadMyLevel("Home"); }));
}

// Checked for as long as the ball overlaps, because it may enter the trigger outside the wheel's
// radius and reach a segment later.
void WheelFace::onTriggerStay(Collider& other) {
    if (!isBall(other)) return;
    if (const auto& wheel = RuletaLevel::Instance) wheel->BallOnWheel(other.object().position());
}

void TriggerRuletaFail::onTriggerEnter(Collider& other) {
    if (!isBall(other)) return;
    if (const auto& wheel = RuletaLevel::Instance) wheel->ShootFailed();
}

} // namespace tc
