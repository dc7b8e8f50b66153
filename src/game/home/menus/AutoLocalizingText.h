#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tc {

class Text;

/// Takes what its object's text says at first as a key, and shows that key's text whenever it is enabled.
class AutoLocalizingText final : public Component {
public:
    void Localize();
    /// What its text says until it first wakes, and what it took as its key then.
    std::string key() const;

private:
    void awake() override;
    void onEnable() override { Localize(); }
    // Again, for the texts that were enabled just before the player's state came to life.
    void start() override;

    std::string startingKey;
    Ref<Text> thisText;
};

} // namespace tc
