#include "game/backend/FacebookManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "game/backend/PlayfabLogger.h"
#include "platform/Settings.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/device/Sharing.h"
#include "platform/social/Social.h"

#include <charconv>
#include <filesystem>

namespace tc {

namespace {

constexpr const char* kSignedInKey = "FacebookLogged";
constexpr const char* kSharePicture = "share-card.png";

} // namespace

void FacebookManager::awake() {
    if (instance) return world().destroy(object());
    instance = this;
    world().keep(object());
    log::info("Facebook Init complete");
    // Every run starts signed out; a remembered sign-in is taken up again by `FacebookLogin`.
    social().signOut();
    ActivateApp();
}

void FacebookManager::onBackground(bool inBackground) {
    if (!inBackground) ActivateApp();
}

void FacebookManager::onQuit() { social().signOut(); }

void FacebookManager::ActivateApp() { analytics().logEvent("fb_mobile_activate_app"); }

void FacebookManager::OnFocusChanged(bool isGameShown) {
    log::info("{}", isGameShown ? "The game has the focus again" : "The sign-in is showing over the game");
}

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

std::string_view FacebookManager::shareTitle(std::string_view systemLanguage) {
    return systemLanguage == "Spanish" ? "¡Juega ahora!" : "Play now!";
}

void FacebookManager::AppShare() {
    LogEvent("App Share");
    std::string picture = settings().sharePicture;
    if (picture.empty()) {
        // The share card, written out once for the chooser to read.
        picture = (std::filesystem::path{device().dataFolder()} / kSharePicture).string();
        const TexturePtr art = assets::texture("Splash/share");
        if (!Bitmap::readPngSize(picture) && (!art || !art->premultipliedPixels().writePng(picture))) {
            log::error("The picture of the share could not be written as {}", picture);
        }
    }
    if (!sharing().share(
            {picture, "image/png", settings().storePage, std::string{shareTitle(device().systemLanguage())}})) {
        log::error("The share chooser did not open");
    }
}

void FacebookManager::GetFriends(std::function<void()> onLoaded) {
    // Only the latest question's answer is kept.
    friendsQuery_ = std::make_unique<Lifetime>();
    social().askFriends(guarded(*friendsQuery_, [this, onLoaded = std::move(onLoaded)](const std::string& answer) {
        RequestFriendsCallback(answer);
        if (onLoaded) onLoaded();
    }));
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
