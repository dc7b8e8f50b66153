/*
 * Builds the player's identity from the operating system's account entry and paints the avatar
 * from the same name. `authenticate` sets the name and `signOut` clears it, while the requested
 * scopes outlast both.
 */
#include "platform/social/Games.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/device/Device.h"
#include "protocol/Badge.h"
#include "protocol/Names.h"

#include <algorithm>
#include <pwd.h>
#include <unistd.h>

namespace tc {

namespace {

constexpr int kAvatarPixels = 128;

// The first field of `pw_gecos` is tried, then the login name: "Player One,Room 5" gives "Player
// One", and text without a comma is taken whole. "Player" is the answer when there is no entry or
// neither name is valid.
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

void Games::requestScope(std::string scope) {
    if (std::ranges::find(scopes_, scope) == scopes_.end()) scopes_.push_back(std::move(scope));
}

void Games::authenticate(std::function<void(bool)> onResult) {
    name_ = localUserName();
    signedIn_ = true;
    if (debugLog) log::info("Games: signed in as {}", name_);
    // The state is already set here, but the answer is posted, so `onResult` does not run inside
    // this call.
    engine().post([onResult = std::move(onResult)] { onResult(true); });
}

void Games::signOut() {
    if (debugLog && signedIn_) log::info("Games: signed out");
    name_.clear();
    signedIn_ = false;
}

bool Games::hasProfile() const { return std::ranges::find(scopes_, "profile") != scopes_.end(); }

std::string Games::displayName() const { return signedIn_ && hasProfile() ? name_ : std::string{}; }

Bitmap Games::avatar() const {
    if (displayName().empty()) return {};
    Bitmap picture{{kAvatarPixels, kAvatarPixels}};
    picture.pixels = paintBadge(name_, kAvatarPixels);
    return picture;
}

} // namespace tc
