// The named scenes and the change from one to the next, which happens between two frames.
#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/World.h"

namespace tc {

/// A load that runs over several frames.
struct SceneLoad {
    /// `progress` once only the switch-over remains.
    static constexpr float kReady = 0.9F;

    std::string scene;
    float progress = 0;
    /// Clear it to hold the old scene on screen when the new one is ready.
    bool allowActivation = true;
    bool done = false;
};

class Scenes {
public:
    using Builder = std::function<void(World&)>;

    Scenes();

    void define(std::string name, Builder builder);
    bool exists(std::string_view name) const { return builders_.contains(name); }
    const std::string& activeName() const { return active_; }

    /// Replaces the scene before the next frame. An unknown name is logged and changes nothing.
    bool load(std::string_view name);
    /// Null for an unknown name. A later load takes the place of an unfinished one.
    std::shared_ptr<SceneLoad> loadAsync(std::string_view name);

    /// With the scene's name, after its creation hooks and before its start hooks.
    Event<const std::string&> onLoaded;

private:
    friend class Engine;
    void advance();

    std::map<std::string, Builder, std::less<>> builders_;
    std::shared_ptr<SceneLoad> pending_;
    std::string active_;
};

Scenes& scenes();

} // namespace tc
