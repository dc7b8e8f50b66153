/*
 * Signs the player in to the games service, tells listeners the result, and stores it as 1 or 0,
 * so that a start after a success signs in again by itself. The first object to awake becomes the
 * instance, and later ones destroy themselves.
 */
#include "game/backend/GPGSManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "platform/device/Preferences.h"
#include "platform/social/Games.h"

namespace tc {

namespace {

constexpr const char* kSignedInKey = "GPGSLogged";

} // namespace

void GPGSManager::awake() {
    if (instance) return world().destroy(object());
    instance = this;
    world().keep(object());
    games().debugLog = true;
    games().requestScope("profile");
}

void GPGSManager::start() {
    if (prefs().getInt(kSignedInKey) == 1) Login();
}

void GPGSManager::Login() {
    if (_isUserLogged) {
        log::error("User is already Logged!");
        return onGPGSLogin.raise(false);
    }
    games().authenticate(guarded(this, [this](bool success) {
        _isUserLogged = success;
        // A failed attempt stores 0 too, so the next launch does not try again until the player
        // asks.
        prefs().setInt(kSignedInKey, success ? 1 : 0);
        if (success) {
            // Fetched before the login event is raised, so its listeners already find the new
            // picture.
            profilePic = games().avatar();
            onPictureDownloaded.raise();
        }
        onGPGSLogin.raise(success);
    }));
}

void GPGSManager::LogOut() {
    games().signOut();
    _isUserLogged = false;
    prefs().setInt(kSignedInKey, 0);
    onGPGSLogin.raise(false);
}

std::string GPGSManager::GetName() const { return games().displayName(); }

std::string GPGSManager::GetAvatarURL() const { return games().avatarUrl(); }

std::string GPGSManager::GetServerAuthCode() const { return games().serverAuthCode(); }

void GPGSManager::OnPlayFabLogin(bool success) {
    if (!success && _isUserLogged) LogOut();
}

} // namespace tc
