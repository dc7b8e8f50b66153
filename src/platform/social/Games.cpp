#include "platform/social/Games.h"

#include "engine/Engine.h"
#include "platform/device/Device.h"
#include "protocol/Badge.h"
#include "protocol/Names.h"

#include <pwd.h>
#include <unistd.h>

namespace tc {

namespace {

constexpr int kAvatarPixels = 128;

std::string localUserName() {
    const passwd* user = device().simulated() ? nullptr : getpwuid(getuid());
    if (!user) return "Player";
    const std::string details = user->pw_gecos ? user->pw_gecos : "";
    for (const std::string& name : {details.substr(0, details.find(',')), std::string{user->pw_name}}) {
        if (isValidName(name)) return name;
    }
    return "Player";
}

} // namespace

void Games::authenticate(std::function<void(bool)> onResult) {
    name_ = localUserName();
    engine().post([onResult = std::move(onResult)] { onResult(true); });
}

Bitmap Games::avatar() const {
    Bitmap picture{{kAvatarPixels, kAvatarPixels}};
    picture.pixels = paintBadge(name_, kAvatarPixels);
    return picture;
}

} // namespace tc
