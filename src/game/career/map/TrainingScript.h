#pragma once

#include "engine/scene/Component.h"

namespace tc {

/// The training button: a level without a number, which costs nothing and pays nothing.
class TrainingScript final : public Component {
public:
    int SelectedGameMode = 0;
    bool IsTimer = false;
    bool IsPoints = true;
    int MaxShots = 20;
    int GKLevel = 2;

    void SendData() const;
};

} // namespace tc
