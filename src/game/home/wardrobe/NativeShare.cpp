/*
 * Runs one share at a time: the press remembers which objects were active and rearranges the
 * interface, the routine captures a frame and opens the chooser, and the return from the
 * background puts the interface back, except for the last two hidden objects. A failed capture or
 * chooser puts it back at once.
 */
#include "game/home/wardrobe/NativeShare.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "platform/device/Device.h"
#include "platform/device/Sharing.h"

#include <filesystem>

namespace tc {

namespace {

constexpr int kScale = 2;
constexpr float kForTheFile = 0.3F;
constexpr float kForTheChooser = 1;

} // namespace

void NativeShare::ShareBtnPress() {
    if (isProcessing_) return;
    toDeactivatePreviousState_.clear();
    for (const Ref<Object>& hidden : toDeactivate) {
        // A null entry is stored as false, which keeps both lists matched by index.
        toDeactivatePreviousState_.push_back(hidden && hidden->activeSelf());
        if (hidden) hidden->setActive(false);
    }
    for (const Ref<Object>& shown : toActivate) {
        if (shown) shown->setActive(true);
    }
    startRoutine(share());
}

Routine NativeShare::share() {
    isProcessing_ = true;
    // The capture waits for the frame to be drawn with the interface rearranged.
    co_await endOfFrame();
    const std::string file = (std::filesystem::path{device().dataFolder()} / kFileName).string();
    if (!engine().capture(kScale).writePng(file)) {
        log::error("The outfit could not be saved as {}", file);
        putBack();
        co_return;
    }
    co_await realSeconds(kForTheFile);
    isFocus_ = true;
    if (!sharing().share({file, std::string{kType}, std::string{kText}, std::string{kTitle}})) {
        log::error("The share chooser did not open");
        putBack();
        co_return;
    }
    co_await realSeconds(kForTheChooser);
    co_await until([this] { return isFocus_; });
}

void NativeShare::onBackground(bool inBackground) {
    isFocus_ = !inBackground;
    if (!inBackground && isProcessing_) putBack();
}

void NativeShare::putBack() {
    // With five objects, 0 to 2 return to their former state and 3 and 4 stay hidden; with two or
    // fewer, none comes back.
    const std::size_t keep = toDeactivate.size() >= 2 ? toDeactivate.size() - 2 : 0;
    for (std::size_t index = 0; index < toDeactivate.size() && index < toDeactivatePreviousState_.size(); ++index) {
        if (toDeactivate[index]) toDeactivate[index]->setActive(index < keep && toDeactivatePreviousState_[index]);
    }
    for (const Ref<Object>& shown : toActivate) {
        if (shown) shown->setActive(false);
    }
    toDeactivatePreviousState_.clear();
    isProcessing_ = false;
}

} // namespace tc
