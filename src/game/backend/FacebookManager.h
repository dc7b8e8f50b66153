// The social sign-in for the whole game: it signs the player in, learns the first name, remembers across launches
// that the player chose to sign in, and hands the sign-in over to the backend's login.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/backend/FriendsManager.h"

namespace tc {

struct SignInResult;

class FacebookManager final : public Component {
public:
    inline static Ref<FacebookManager> instance;
    /// The first name, or empty while it is not known.
    inline static std::string facebookName;
    /// After every sign-in, whether it succeeded, and after a sign-out.
    inline static Event<bool> OnFacebookLogin;

    static FacebookManager* Instance() { return instance.get(); }

    /// Takes up a remembered sign-in, or else asks for the account. Answers through `OnFacebookLogin`.
    void FacebookLogin();
    void FBLogOut();
    /// From `FacebookLogin` to its answer.
    bool SigningIn() const { return signingIn_; }
    bool IsUserLogged() const;
    static const std::string& GetFBName() { return facebookName; }
    /// Only while signed in.
    const std::string& GetFBId() const;

    void SetUserId(int id) { _userId = id; }
    int GetUserId() const { return _userId; }

    /// An app event without a value.
    static void LogEvent(std::string_view eventName);
    static void AppInvite() { LogEvent("App Invite"); }
    /// Offers the store page, with its picture, to whatever app the player picks.
    static void AppShare();
    /// The title of the post, in the device's language.
    static std::string_view shareTitle(std::string_view systemLanguage);

    /// Asks for the friends; `HasFriendDataLoaded` tells when they are in, and `onLoaded` is called then.
    void GetFriends(std::function<void()> onLoaded = {});
    /// Null before the first answer.
    FriendsManager* GetFriendsManager() { return friends ? &*friends : nullptr; }
    bool HasAnyFriend() const { return _dataLoaded && friends && friends->Count() > 0; }
    bool HasFriendDataLoaded() const { return _dataLoaded; }
    void SetFriendID(const std::string& text);

    /// The sign-in sheet covers the game, or has let it be seen again.
    static void OnFocusChanged(bool isGameShown);

private:
    void awake() override;
    void onBackground(bool inBackground) override;
    void onQuit() override;
    /// Tells the analytics that the game has come up, at start-up and on every return to the foreground.
    static void ActivateApp();
    void onSignIn(const SignInResult& result);
    void RequestFriendsCallback(const std::string& answer);

    /// The friends' answers that are still wanted.
    std::unique_ptr<Lifetime> friendsQuery_ = std::make_unique<Lifetime>();

    std::optional<FriendsManager> friends;
    bool _dataLoaded = false;
    int _userId = 0;
    bool signingIn_ = false;
};

} // namespace tc
