// The target board. For each kick it takes one of its places, or one of its ways of moving; the judge scores it.
#pragma once

#include "engine/scene/Object.h"

namespace tc {

class LevelManager;

class DianaScript final : public Component {
public:
    /// The level that says whether the board moves. Without one, `DianaMobil` stays as it was set.
    Ref<LevelManager> MainScript;
    bool DianaMobil = false;
    /// Local. The ways of moving are the clips of the object's `Animation`.
    std::vector<Vec3> Positions;

    /// Acts only while a new kick is being prepared.
    void ResetPosOrAnim() const;

private:
    void awake() override;
    void place() const;
};

/// Shows the board in the mode that has one.
class DianaActivator final : public Component {
public:
    Ref<Object> MyChild;

private:
    void update() override;

    bool Enabled = false;
};

} // namespace tc
