// Reminders for when the game is not on screen. The schedule is kept in the data folder.
#pragma once

#include "engine/core/Color.h"

#include <string>
#include <vector>

namespace tc {

struct Notification {
    double delaySeconds = 0;
    std::string title;
    /// Also the ticker.
    std::string message;
    std::string smallIcon;
    /// Of the small icon and of the light.
    Color color = kWhite;
    std::string largeIcon = "app_icon";
    bool sound = false;
    bool vibrate = false;
    bool light = true;
};

class Notifications {
public:
    struct Pending {
        int id = 0;
        /// By the device's clock: seconds since 1970.
        double due = 0;
        Notification notification;
    };

    explicit Notifications(std::string file) : file_(std::move(file)) {}

    /// Under a fresh identifier.
    void schedule(Notification notification);
    /// Those of earlier runs too.
    void cancelAll();
    const std::vector<Pending>& pending() const { return pending_; }

private:
    std::string file_;
    std::vector<Pending> pending_;
    int lastId_ = 0;
};

/// Those of the running game.
Notifications& notifications();

} // namespace tc
