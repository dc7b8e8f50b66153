// Changes between the kicker's view and the keeper's. From behind the goal, whatever would hide the ball turns
// see-through.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tc {

class SwitchCamera final : public Component {
public:
    inline static Ref<SwitchCamera> share;

    Ref<Object> _cameraFront;
    Ref<Object> _cameraBack;
    std::vector<MaterialPtr> keeperMaterials;
    MaterialPtr _matNetGoal;

    bool IsFront() const { return _isFront; }
    void setIsFront(bool front);
    void OnToggle_BeGoalKeeper(bool keepsGoal) { setIsFront(!keepsGoal); }
    void onValueChange_FrontCamera(bool front) { setIsFront(front); }

private:
    void awake() override { share = this; }

    bool _isFront = true;
};

} // namespace tc
