// The prize wheel of a level won with three stars. It spins once for free; where it stops pays a small diamond prize
// (the level's number), a big one (twice that), or nothing. A video doubles a prize or buys a losing stop another spin.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <array>

namespace tc {

class AudioSource;
class Text;

class RouletteScript final : public Component {
public:
    /// Where the disc stopped: its sectors, clockwise from the top.
    enum Sector { kNone, kSmall, kLoseLeft, kBig, kLoseRight };

    static Sector sectorAt(float degrees);
    /// The worth of each flying diamond that pays `prize`. The last may overpay by less than that.
    static int diamondLoad(int prize);

    /// Turns about the screen's axis; its angle decides the prize.
    Ref<Object> Girador;
    /// The collect button and the double-or-respin button; the first child leads to the double offer.
    Ref<Object> buttonsParent;
    /// Covers the wheel while a video is under way.
    Ref<Object> tapadera;
    /// On the double-or-respin button: for a prize, and for a losing stop.
    std::array<Ref<Object>, 2> icons;
    bool canClick = true;
    Sector rew = kNone;
    Ref<Text> BigText;
    int SmallRew = 0;
    int BigRew = 0;
    Ref<Text> SmallRewText, BigRewText;
    /// Where each prize's diamonds start.
    Ref<Object> SmallDiamond, BigDiamond;
    /// An image with a `DiamondMove`.
    Template DiamondPrefab;
    Ref<Object> DiamondTarget;
    /// The result window's own buttons, shown when the wheel is done.
    std::vector<Ref<Object>> MyButtons;
    std::array<Ref<AudioSource>, 2> audioSource;
    AudioClipPtr diamondSound;
    Ref<Object> PopUpDouble, PopUpRespin;
    /// Told once the wheel has faded, in place of showing `MyButtons` when that is empty.
    std::function<void()> onDone;

    /// Degrees a frame at first, and seconds until it stops.
    Routine Spinning(float startSpeed, float duration);
    /// Spins with a speed drawn as the result window does.
    void SpinFirst();
    void Collect();
    void RespinOrX2() const;
    /// The videos of the respin and the double offers have been watched.
    void DoRespin();
    void DoCollectx2();
    void Unchild();

private:
    void awake() override;
    void stop();
    void GiveReward();
    Routine payOut(bool big);
    Routine Duplicate();
    Routine HideButtons() const;
    Routine waitAlil();
    void UpdateTexts() const;
    /// The amounts turn round with the disc, but stay readable.
    void keepUpright() const;
    /// Both sources take the diamonds' chime.
    void loadDiamondSound() const;

    int soundsMade = 0;
    bool paying = false;
    RoutineHandle doubling;
};

} // namespace tc
