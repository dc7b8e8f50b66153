#pragma once

#include "engine/scene/Component.h"

namespace tc {

/// Checks once a run that analytics can work on this device. Nothing waits for its answer.
class FirebaseInitializer final : public Component {
public:
    static void InitializeFirebase();

private:
    void awake() override;
    void start() override;
};

} // namespace tc
