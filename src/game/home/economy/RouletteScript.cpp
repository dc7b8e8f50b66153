/*
 * Turns a disc at a falling speed, reads the prize from the angle at which it rests, and pays it
 * as a stream of flying diamonds. Every spin ends in stop, which sets rew; the collect, respin and
 * doubling paths all branch on that value. The prize is not added to a balance here: each diamond
 * carries its part as PointsToGive. Since the routines overlap, canClick, paying, doubling and the
 * active state of buttonsParent decide which presses count.
 */
#include "game/home/economy/RouletteScript.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/LevelManager.h"
#include "game/core/Localization.h"
#include "game/home/economy/Flyers.h"

namespace tc {

namespace {

/// Above this, a prize flies as about twenty diamonds that carry more than one each.
constexpr int kDiamondsInFlight = 20;
constexpr float kDiamondGap = 0.01F;

float turnOf(const Object& disc) { return disc.localEuler().z; }

} // namespace

RouletteScript::Sector RouletteScript::sectorAt(float degrees) {
    // The inner fmod leaves a value between -360 and 360, and the shift and outer fmod bring it
    // into 0 up to 360: -30 becomes 330 and 405 becomes 45, both the small prize. Angles exactly
    // on a border, such as 45 or 135, go to the prize and not to the losing sector.
    const float a = std::fmod(std::fmod(degrees, 360.0F) + 360.0F, 360.0F);
    if (a >= 315 || a <= 45) return kSmall;
    if (a < 135) return kLoseRight;
    if (a <= 225) return kBig;
    return kLoseLeft;
}

int RouletteScript::diamondLoad(int prize) {
    // A prize of 45 gives 2.25, rounded to 2, so 23 diamonds carry 46. The result is at least 1
    // for every prize, which payOut needs for its loop to end.
    return roundToInt(prize > kDiamondsInFlight ? static_cast<float>(prize) / kDiamondsInFlight : 1.0F);
}

void RouletteScript::awake() {
    SmallRew = LevelManager::LevelInt;
    BigRew = 2 * LevelManager::LevelInt;
    UpdateTexts();
    keepUpright();
    canClick = true;
}

void RouletteScript::keepUpright() const {
    for (const auto& text : {SmallRewText, BigRewText}) {
        if (text) text->object().setRotation(Quat{});
    }
}

void RouletteScript::SpinFirst() { startRoutine(Spinning(rng().range(30.0F, 60.0F), 3)); }

Routine RouletteScript::Spinning(float startSpeed, float duration) {
    buttonsParent->setActive(false);
    float left = duration;
    // The speed falls evenly to zero over the duration: a start of 60 over 3 seconds loses 20 each
    // second.
    const float step = startSpeed / duration;
    float speed = startSpeed;
    while (left > 0) {
        left -= Time::delta();
        speed -= step * Time::delta();
        // The last frame usually runs past the duration and would make the speed negative; zero
        // keeps the disc from turning back.
        if (left <= 0) speed = 0;
        const Vec3 turn = Girador->localEuler();
        Girador->setLocalEuler({turn.x, turn.y, turn.z + speed});
        keepUpright();
        if (left <= 0) break;
        co_await nextFrame();
    }
    stop();
}

void RouletteScript::stop() {
    buttonsParent->setActive(true);
    canClick = true;
    // The angle is read only now that the disc rests; during a spin rew still holds the previous
    // stop.
    rew = sectorAt(turnOf(*Girador));
    const bool prize = rew == kSmall || rew == kBig;
    icons[0]->setActive(prize);
    icons[1]->setActive(!prize);
    BigText->text = localized(prize ? "Button.Collect" : "Button.Close");
}

void RouletteScript::loadDiamondSound() const {
    for (const auto& source : audioSource) {
        if (source) source->clip = diamondSound;
    }
}

void RouletteScript::Collect() {
    // The collect button stays on screen while the buttons fold away; it pays once, and only the doubled prize.
    if (paying || doubling.running() || !buttonsParent->activeSelf()) return;
    // Nothing sets this back, so a wheel can be collected once in its life.
    paying = true;
    loadDiamondSound();
    if (rew == kSmall || rew == kBig) {
        GiveReward();
    } else {
        // A losing stop has no diamonds to wait for, so it goes straight to the fade; payOut
        // starts the fade itself after its last diamond.
        startRoutine(waitAlil());
    }
    canClick = false;
    startRoutine(HideButtons());
}

void RouletteScript::GiveReward() { startRoutine(payOut(rew == kBig)); }

Routine RouletteScript::payOut(bool big) {
    // A reference to the field, so the label counts down as the diamonds leave.
    int& prize = big ? BigRew : SmallRew;
    Object& from = big ? *BigDiamond : *SmallDiamond;
    const int load = diamondLoad(prize);
    while (prize > 0) {
        Object& diamond = world().instantiate("Diamond", DiamondPrefab, from.parent());
        diamond.setPosition(from.position());
        auto& flight = diamond.require<DiamondMove>();
        flight.Target = DiamondTarget;
        flight.PointsToGive = static_cast<float>(load);
        flight.audioSource = audioSource.at(soundsMade % 2);
        diamond.setParent(&object());
        prize -= load;
        UpdateTexts();
        ++soundsMade;
        co_await seconds(kDiamondGap);
    }
    // The last diamond may carry more than was left, which takes the count below zero: 45 paid in
    // twos ends at -1.
    prize = 0;
    UpdateTexts();
    startRoutine(waitAlil());
}

void RouletteScript::RespinOrX2() const {
    if (!canClick) return;
    const bool prize = rew == kSmall || rew == kBig;
    (prize ? PopUpDouble : PopUpRespin)->setActive(true);
}

void RouletteScript::DoRespin() {
    if (tapadera) tapadera->setActive(false);
    startRoutine(Spinning(rng().range(10.0F, 20.0F), 3));
    PopUpRespin->setActive(false);
}

void RouletteScript::DoCollectx2() {
    loadDiamondSound();
    if (rew == kSmall || rew == kBig) {
        // The handle lets Collect refuse presses while the amounts are still growing.
        doubling = startRoutine(Duplicate());
    } else {
        startRoutine(waitAlil());
    }
    canClick = false;
    startRoutine(HideButtons());
    if (tapadera) tapadera->setActive(false);
    PopUpDouble->setActive(false);
}

Routine RouletteScript::Duplicate() {
    canClick = false;
    // The way to the double offer goes away for good, so a prize is doubled once.
    buttonsParent->child(0).setActive(false);
    const int startSmall = SmallRew;
    const int startBig = BigRew;
    for (float t = 0; t < 1;) {
        // Clamping to 1 makes the last step land on exactly twice the start. Each step is computed
        // from the saved start values, since building on the running amounts would compound: 7
        // shows 10 halfway and ends at 14.
        t = std::min(t + Time::delta(), 1.0F);
        SmallRew = static_cast<int>(static_cast<float>(startSmall) + static_cast<float>(startSmall) * t);
        BigRew = static_cast<int>(static_cast<float>(startBig) + static_cast<float>(startBig) * t);
        UpdateTexts();
        co_await nextFrame();
    }
    canClick = true;
    // HideButtons, started alongside, has switched the buttons off after half a second; they
    // return here so that the doubled prize can be collected.
    buttonsParent->setActive(true);
}

Routine RouletteScript::HideButtons() const {
    buttonsParent->require<Animation>().play("RuletaMultiButtonsOut");
    co_await seconds(0.5F);
    buttonsParent->setActive(false);
}

// The common end of the wheel, reached after a payout or from a losing stop that is closed.
Routine RouletteScript::waitAlil() {
    co_await seconds(1);
    object().require<Animation>().play("FadeOutCanvasGroup");
    for (const auto& button : MyButtons) button->setActive(true);
    if (onDone) onDone();
}

void RouletteScript::Unchild() {
    if (Object* parent = object().parent()) object().setParent(parent->parent());
}

void RouletteScript::UpdateTexts() const {
    if (SmallRewText) SmallRewText->text = std::to_string(SmallRew);
    if (BigRewText) BigRewText->text = std::to_string(BigRew);
}

} // namespace tc
