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
    /// Empty until a sign-in has drawn it.
    const Bitmap& GetProfilePic() const { return profilePic; }

private:
    void awake() override;
    void start() override;

    bool _isUserLogged = false;
    Bitmap profilePic;
};

} // namespace tc
