// The wall of defenders at a free kick: two to six men out of a pool, eleven metres up the pitch from the ball.
#pragma once

#include "engine/scene/Object.h"

namespace tc {

class KickTutor;
class MeshRenderer;

/// Where each man stands for a kick from `ball`: the wider the angle, the fewer men.
std::vector<Vec3> wallSpots(Vec3 ball, Vec3 leftPost, Vec3 rightPost);

class Wall final : public Component {
public:
    inline static Ref<Wall> share;

    /// The men who are not standing in the wall.
    std::vector<Ref<Object>> _bodiesEditor;
    /// While its lesson runs, the men are left as they stand.
    Ref<KickTutor> tutObject;
    Ref<Object> _poleLeft;
    Ref<Object> _poleRight;
    std::vector<Ref<MeshRenderer>> _renderers;

    bool IsWall() const { return _isWall; }
    void setIsWall(bool wanted);
    void SetActiveWall(bool active);
    /// Picks the men and lines them up.
    void setWall(Vec3 ballPosition);
    /// See-through, unless the camera is on the kicker's side.
    void setWallAlpha(bool isFront);

private:
    void awake() override;

    bool inTutorial() const;

    std::vector<Ref<Object>> _bodies;
    bool _isWall = false;
};

} // namespace tc
