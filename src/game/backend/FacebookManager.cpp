#include "game/backend/FacebookManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/backend/PlayfabLogger.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Preferences.h"
#include "platform/social/Social.h"

#include <charconv>

namespace tc {

namespace {

constexpr const char* kSignedInKey = "FacebookLogged";

} // namespace

void FacebookManager::awake() {
    if (instance) return world().destroy(object());
    instance = this;
    world().keep(object());
    // Every run starts signed out; a remembered sign-in is taken up again by `FacebookLogin`.
    social().signOut();
}

void FacebookManager::onQuit() { social().signOut(); }

bool FacebookManager::IsUserLogged() const { return social().isSignedIn(); }

const std::string& FacebookManager::GetFBId() const { return social().userId(); }

void FacebookManager::FacebookLogin() {
    signingIn_ = true;
    social().signIn(guarded(this, [this](const SignInResult& result) { onSignIn(result); }));
}

void FacebookManager::onSignIn(const SignInResult& result) {
    signingIn_ = false;
    bool success = false;
    if (result.cancelled) {
        prefs().setInt(kSignedInKey, 0);
        log::info("Not logged in");
    } else if (result.error.empty()) {
        social().askProfile(guarded(this, [](const SocialProfile& profile) { facebookName = profile.firstName; }),
                            [](const BackendError&) { facebookName.clear(); });
        analytics().logEvent("fb_mobile_complete_registration", {{"fb_content_id", std::string{"user_login"}},
                                                                 {"fb_description", std::string{"User login"}},
                                                                 {"fb_success", std::string{"1"}}});
        prefs().setInt(kSignedInKey, 1);
        if (PlayfabLogger::Instance) PlayfabLogger::Instance->LinkFacebookAccount();
        success = true;
    } else {
        log::warning("Login Error: {}", result.error);
    }
    OnFacebookLogin.raise(success);
}

void FacebookManager::FBLogOut() {
    social().forgetAccount();
    facebookName.clear();
    prefs().setInt(kSignedInKey, 0);
    OnFacebookLogin.raise(false);
}

void FacebookManager::LogEvent(std::string_view eventName) { analytics().logEvent(eventName); }

void FacebookManager::GetFriends() {
    social().askFriends(guarded(this, [this](const std::string& answer) { RequestFriendsCallback(answer); }));
}

void FacebookManager::RequestFriendsCallback(const std::string& answer) {
    friends.emplace();
    friends->ParseFriends(answer);
    _dataLoaded = true;
}

void FacebookManager::SetFriendID(const std::string& text) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc{} || end != text.data() + text.size()) return log::warning("No friend's id: {}", text);
    if (friends) friends->SetFriendId(id);
}

} // namespace tc
