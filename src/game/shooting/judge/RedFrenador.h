// A trigger along one side of the net, which takes the speed off a ball as the netting would.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tc {

class RedFrenador final : public Component {
public:
    enum class NET_POS { TOP, BACK, LEFT, RIGHT };

    explicit RedFrenador(NET_POS side) : netPosition(side) {}

    /// Extra colliders that hold the ball while it is in this part of the net.
    std::vector<Ref<Object>> ghostColliders;

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void start() override { showGhosts(false); }
    void showGhosts(bool shown) const;

    NET_POS netPosition;
};

} // namespace tc
