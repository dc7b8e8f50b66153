// Small components that let buttons and animation events play clips.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tc {

class Animation;

class AnimationChain final : public Component {
public:
    Ref<Animation> nextAnim;
    float timeToWait = 0;

    /// Plays the clip on `nextAnim` after `timeToWait`. The empty name is its default clip.
    void Chain(const std::string& animToPlay);
    /// Plays the clip on `nextAnim`, and hides its own object when that is over.
    void PlayAnimAndDisable(const std::string& animToPlay);
};

class AnimationPlay final : public Component {
public:
    void PlayAnim(const std::string& animToPlay) const;
};

class ClosingPopUps final : public Component {
public:
    /// Plays the object's clip "CloseAnim" and hides it.
    void ClosePopUp();
};

/// Takes the opening event of a clip that is shared with windows, where there is no window to open.
class ParaEvitarError final : public Component {
public:
    static void OpenWindow();
};

} // namespace tc
