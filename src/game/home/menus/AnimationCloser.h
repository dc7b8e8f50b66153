#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <optional>

namespace tc {

class AudioSource;

/// Closes the window that it sits on with a sound and the clip "CloseAnim".
class AnimationCloser final : public Component {
public:
    Ref<AudioSource> audioSource;
    AudioClipPtr openWindow;

    /// Opens the window four times in ten; the draw is made once for the window's life.
    void CheckOpen();
    void CloseWindow();
    void PlayOpenSound();

private:
    Routine close();

    std::optional<int> shouldOpen;
};

} // namespace tc
