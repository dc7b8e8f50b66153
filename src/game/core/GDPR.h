#pragma once

#include "engine/scene/Component.h"

namespace tc {

struct SceneLoad;

/// The consent screen of the first launch. It loads "Home" while the player reads.
class GDPR final : public Component {
public:
    static bool given();

    void OnAcceptButton();
    /// Opens the privacy policy.
    void OnLinkButton();

private:
    void start() override;
    Routine accept();
    void goHome();

    std::shared_ptr<SceneLoad> loading;
    bool accepted_ = false;
};

} // namespace tc
