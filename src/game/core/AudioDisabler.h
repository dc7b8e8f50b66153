#pragma once

#include "engine/scene/Component.h"

namespace tc {

/// Sits on a scene's main camera. It applies the player's two audio switches, and starts the scene's music:
/// the `AudioSource` beside it.
class AudioDisabler final : public Component {
public:
    /// After a switch was flipped.
    static void CheckAgain();

private:
    void start() override;
};

} // namespace tc
