// What the game asks of the machine it runs on. There is one device at a time; it also owns
// the stores behind `prefs()` and `notifications()`.
#pragma once

#include "engine/scene/Event.h"

#include <memory>
#include <string>
#include <string_view>

namespace tc {

struct DeviceOptions {
    /// Empty for the user's own.
    std::string dataFolder;
    /// The system language; empty asks the system.
    std::string language = {};
    bool offline = false;
    /// For tests and the playtest driver: nothing beyond loopback is contacted, and no other program is started.
    bool simulated = false;
};

class Device {
public:
    explicit Device(const DeviceOptions& options);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    static bool exists();

    const std::string& dataFolder() const;
    std::string dataFile(std::string_view name) const;

    /// Such as "Linux x86_64".
    static std::string model();
    /// "English", "Spanish" and so on; "Unknown" for one without a name here.
    const std::string& systemLanguage() const { return language_; }
    bool simulated() const { return simulated_; }

    /// The game's own server answers on loopback, so the network counts as reachable unless it is switched off.
    bool isReachable() const { return reachable_; }
    void setReachable(bool reachable);
    Event<bool> onReachabilityChanged;

    /// In the system's browser.
    void openUrl(const std::string& url) const;
    /// Shakes the first attached device that can rumble, if there is one.
    void vibrate();
    /// The game ends after this frame.
    static void quit();

    struct Parts;

private:
    std::unique_ptr<Parts> parts_;
    std::string language_;
    bool simulated_;
    bool reachable_;
};

Device& device();

} // namespace tc
