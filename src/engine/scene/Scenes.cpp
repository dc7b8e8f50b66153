#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"

namespace tc {

namespace {

// Building a scene takes less than a blink; spreading a load over frames gives its bar something to show.
constexpr float kProgressPerFrame = 0.1F;

Scenes* current = nullptr;

} // namespace

Scenes& scenes() { return *current; }

Scenes::Scenes() { current = this; }

void Scenes::define(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool Scenes::load(std::string_view name) {
    const auto started = loadAsync(name);
    if (started) started->progress = SceneLoad::kReady;
    return started != nullptr;
}

std::shared_ptr<SceneLoad> Scenes::loadAsync(std::string_view name) {
    if (!exists(name)) {
        log::error("There is no scene named \"{}\"", name);
        return nullptr;
    }
    pending_ = std::make_shared<SceneLoad>(SceneLoad{.scene = std::string{name}});
    return pending_;
}

void Scenes::advance() {
    if (!pending_) return;
    if (pending_->progress < SceneLoad::kReady) {
        pending_->progress = std::min(pending_->progress + kProgressPerFrame, SceneLoad::kReady);
        return;
    }
    if (!pending_->allowActivation) return;

    const auto load = std::exchange(pending_, nullptr);
    assets::Carryover carried;
    world().destroyScene();
    world().freeDestroyed();
    active_ = load->scene;
    world().build([this] { builders_.at(active_)(world()); });
    carried.built();
    // Second copies of lasting objects have asked to go, and must not get to start.
    world().destroyDue();
    load->progress = 1;
    load->done = true;
    shielded("onLoaded", [&] { onLoaded.raise(load->scene); });
}

} // namespace tc
