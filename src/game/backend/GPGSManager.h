// The games sign-in: remembers across launches that the player chose it, and keeps the avatar.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace tc {

class GPGSManager final : public Component {
public:
    inline static Ref<GPGSManager> instance;
    /// After every sign-in attempt, whether it succeeded, and after a sign-out.
    inline static Event<bool> onGPGSLogin;
    inline static Event<> onPictureDownloaded;

    static GPGSManager* Instance() { return instance.get(); }

    void Login();
    void LogOut();
    bool IsUserLogged() const { return _isUserLogged; }
    std::string GetName() const;
    /// Empty: the account's picture is drawn on this machine, not fetched from anywhere.
    std::string GetAvatarURL() const;
    /// Empty: a user of this machine has nothing for a server to check.
    std::string GetServerAuthCode() const;
    /// A player whose backend login failed is signed out of the games account too.
    void OnPlayFabLogin(bool success);
    /// Empty until a sign-in has drawn it.
    const Bitmap& GetProfilePic() const { return profilePic; }

private:
    void awake() override;
    void start() override;

    bool _isUserLogged = false;
    Bitmap profilePic;
};

} // namespace tc
