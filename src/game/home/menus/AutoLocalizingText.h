#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tc {

class Text;

/// Takes what its object's text says at first as a key, and shows that key's text whenever it is enabled.
class AutoLocalizingText final : public Component {
public:
    void Localize();

private:
    void awake() override;
    void onEnable() override { Localize(); }
    // Again, for the texts that were enabled just before the player's state came to life.
    void start() override;

    std::string startingKey;
    Ref<Text> thisText;
};

} // namespace tc
