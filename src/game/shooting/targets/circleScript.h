// A hoop between the ball and the goal. Each one that a shot flies through adds the goal's points once more.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"

namespace tc {

class Image;

class circleScript final : public Component {
public:
    /// Hoops passed by this shot.
    inline static int multiplicator = 0;

    /// In the frame of the camera as it is first placed behind the ball.
    std::vector<Vec3> Positions;
    /// The sign, and its pictures for one, two and three hoops passed.
    Ref<Image> Multiplicator;
    std::vector<TexturePtr> Spritess;

    void PublicResetPos() { startRoutine(moveToNewPlace()); }
    void onTriggerEnter(Collider& other) override;

private:
    void update() override;
    Routine moveToNewPlace();
};

/// Shows the hoops in the mode that has them, and in the online phases that ask for them.
class CircleModeActivator final : public Component {
public:
    std::vector<Ref<Object>> circles;

    void ActiveCircles() const;
    void DeactiveCircles() const;
    void ResetPos() const;

private:
    void start() override;
};

} // namespace tc
