// The way from one scene to the next: save, wait a moment, and load behind the loading screen.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace tc {

class Scrollbar;

/// Sits on the object "LoadingScreen", and ends with the scene that is left.
class LevelLoader final : public Component {
public:
    /// May be empty, as may the bar.
    Ref<Object> LoadingScreen;
    Ref<Scrollbar> LoadingBar;
    /// Switched off when the load begins.
    std::vector<Ref<Object>> ToDeactive;
    bool LoadDone = false;

    /// Does nothing while a load is under way. An unknown scene is logged, and this one stays as it is.
    void LoadMyLevel(const std::string& levelname);
    bool isLoading() const { return loading_.running(); }

private:
    Routine load(std::string scene);

    RoutineHandle loading_;
};

/// For buttons that change the scene at once, without a loading screen or a save.
class LoadScene final : public Component {
public:
    void LoadSceneName(const std::string& sceneName) const;
};

} // namespace tc
