/*
 * Binds the game to its machine through SDL and system calls. Constructing a `Device` builds its
 * `Parts` and then sets the two pointers that `device()`, `prefs()` and `notifications()` follow,
 * so these three need a live device; `Device::exists()` tells whether there is one. A simulated
 * device logs a link or a vibration and does no more.
 */
#include "platform/device/Device.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Notifications.h"
#include "platform/device/Preferences.h"
#include "platform/device/SystemLanguage.h"

#include <SDL.h>
#include <sys/utsname.h>

namespace tc {

// Members are built in this order and destroyed in reverse: the folder is claimed before the
// stores touch their files, and the claim is given up after they are gone.
struct Device::Parts {
    explicit Parts(const std::string& path) : folder(path) {}

    DataFolder folder;
    Preferences preferences{folder.file("preferences.json")};
    Notifications notifications{folder.file("notifications.json")};
    std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> rumbler{nullptr, &SDL_JoystickClose};
};

namespace {

constexpr Uint16 kRumbleStrength = 0xC000;
constexpr Uint32 kRumbleMilliseconds = 300;

Device* current = nullptr;
Device::Parts* currentParts = nullptr;

} // namespace

Device& device() { return *current; }

Preferences& prefs() { return currentParts->preferences; }

Notifications& notifications() { return currentParts->notifications; }

Device::Device(const DeviceOptions& options)
    : parts_(std::make_unique<Parts>(options.dataFolder)),
      language_(options.language.empty() ? askSystemLanguage() : options.language), simulated_(options.simulated),
      reachable_(!options.offline) {
    // Reached once the folder is claimed and the stores are built, so a construction that throws
    // leaves both pointers as they were.
    current = this;
    currentParts = parts_.get();
}

Device::~Device() {
    current = nullptr;
    currentParts = nullptr;
}

bool Device::exists() { return current != nullptr; }

const std::string& Device::dataFolder() const { return parts_->folder.path(); }

std::string Device::dataFile(std::string_view name) const { return parts_->folder.file(name); }

std::string Device::model() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", &system.sysname[0], &system.machine[0]) : "Unknown";
}

void Device::setReachable(bool reachable) {
    // The new value is stored before the event goes out, so a listener that asks `isReachable()`
    // sees it. Setting the same value again raises nothing.
    if (std::exchange(reachable_, reachable) != reachable) onReachabilityChanged.raise(reachable);
}

void Device::openUrl(const std::string& url) const {
    log::info("Opening {}", url);
    if (!simulated_ && SDL_OpenURL(url.c_str()) != 0) log::error("Could not open {}: {}", url, SDL_GetError());
}

void Device::vibrate() {
    if (simulated_) {
        log::info("Vibrating");
        return;
    }
    // SDL's joystick part is started by the first vibration that needs it. If that fails, the call
    // ends without a log entry.
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0 && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    auto& rumbler = parts_->rumbler;
    const auto rumble = [&] {
        return rumbler && SDL_JoystickRumble(rumbler.get(), kRumbleStrength, kRumbleStrength, kRumbleMilliseconds) == 0;
    };
    // The device kept from an earlier call is tried first, then the attached ones from 0 until one
    // rumbles. With nothing kept and only the second of two able to rumble, device 0 is opened and
    // fails, then device 1 replaces it and stays open for the next call.
    for (int next = 0; !rumble() && next < SDL_NumJoysticks(); ++next) rumbler.reset(SDL_JoystickOpen(next));
}

void Device::quit() { engine().requestQuit(); }

} // namespace tc
