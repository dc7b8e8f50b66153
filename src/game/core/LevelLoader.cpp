/*
 * Changes scenes, either through a routine that saves, pauses and feeds a progress bar, or at once
 * through `LoadScene`.
 */
#include "game/core/LevelLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "game/core/DataSaver.h"

namespace tc {

namespace {

constexpr float kPauseBeforeLoad = 0.5F;

} // namespace

void LevelLoader::LoadMyLevel(const std::string& levelname) {
    if (isLoading()) return;
    // Checked before anything is switched, so a wrong name leaves the current screen usable.
    if (!scenes().exists(levelname)) {
        log::error("There is no scene named \"{}\"", levelname);
        return;
    }
    if (LoadingScreen) LoadingScreen->setActive(true);
    for (const Ref<Object>& each : ToDeactive) {
        if (each) each->setActive(false);
    }
    loading_ = startRoutine(load(levelname));
}

// Takes the name by value, because the routine outlives the call that started it and a reference
// could dangle across its waits.
Routine LevelLoader::load(std::string scene) {
    if (DataSaver::instance) DataSaver::instance->SaveData();
    Time::setScale(1);
    // Real seconds, so that nothing behind the screen can hold the load up by stopping the clock again.
    co_await realSeconds(kPauseBeforeLoad);

    const auto change = scenes().loadAsync(scene);
    while (!change->done) {
        // Scaled so that the bar is full when progress reaches `kReady`.
        if (LoadingBar) LoadingBar->size = change->progress / SceneLoad::kReady;
        co_await nextFrame();
    }
    LoadDone = true;
}

void LoadScene::LoadSceneName(const std::string& sceneName) const { scenes().load(sceneName); }

} // namespace tc
