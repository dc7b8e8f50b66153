// Sets the pitch up for one lesson. `TutorialScriptNEW`, on the same object, leads from each lesson to the next.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "game/career/TutorialPhases.h"

namespace tc {

class Image;

class TutorialScript final : public Component {
public:
    using Phase = TutorialPhase;

    std::vector<Phase> phases;
    int currPhase = 0;
    /// A tutorial is running in this level.
    bool tutorial = false;

    std::vector<TexturePtr> fingerPhases;
    Ref<Image> finger;
    Ref<Object> goalKeeper;
    std::vector<Ref<Object>> gradas;
    std::vector<Ref<Object>> buttons;
    Ref<Object> superShoot;
    /// Its children are the men of the wall.
    Ref<Object> wallParent;
    /// Lets a lesson hide the stands.
    bool _isWorldCup = true;

    void EnableTut(int phase);
    Vec3 GetPosition() const { return phases.at(currPhase).shootingPos; }
    void SwitchSprite(int state);
};

} // namespace tc
