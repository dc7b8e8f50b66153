// Sets the pitch up for one lesson. `TutorialScriptNEW`, on the same object, leads from each lesson to the next.
#pragma once

#include "engine/assets/Assets.h"
#include "game/career/tutorial/TutorialPhases.h"
#include "game/shooting/Modes.h"

namespace tc {

class Image;

class TutorialScript final : public KickTutor {
public:
    using Phase = TutorialPhase;

    std::vector<Phase> phases;
    int currPhase = 0;

    std::vector<TexturePtr> fingerPhases;
    /// The clips move the finger, and press its hand down.
    Ref<Object> finger;
    Ref<Image> hand;
    Ref<Object> goalKeeper;
    std::vector<Ref<Object>> gradas;
    std::vector<Ref<Object>> buttons;
    Ref<Object> superShoot;
    /// Its children are the men of the wall.
    Ref<Object> wallParent;
    /// Lets a lesson hide the stands.
    bool _isWorldCup = true;

    void EnableTut(int phase);
    Vec3 GetPosition() override { return phases.at(currPhase).shootingPos; }
    void SwitchSprite(int state) const;
    /// Starts the gesture of the present lesson, or puts the finger away.
    void showFinger(bool shown) const;
};

} // namespace tc
