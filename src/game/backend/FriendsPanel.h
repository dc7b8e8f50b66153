// The friends' window of the settings: the player's friends a page at a time, each with the picture that the
// server keeps, and an invitation by account name.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tc {

class Image;
class InputField;
class Text;
struct BackendError;

class FriendsPanel final : public Component {
public:
    struct Row {
        Ref<Object> root;
        Ref<Image> picture;
        Ref<Text> name;
    };

    // Set in the scene.

    std::vector<Row> rows;
    /// Loading, or that there are no friends yet.
    Ref<Text> status;
    Ref<Object> moreButton;
    Ref<InputField> inviteName;
    /// What came of the last invitation.
    Ref<Text> inviteStatus;
    /// Stands for a picture that has not come.
    TexturePtr noPicture;
    /// Closed while this is open.
    Ref<Object> settingsWindow;

    /// Opens the window, once the player has signed in to his account.
    void Open();
    void LoadMore();
    void Invite();

private:
    void onEnable() override;
    void onFriends();
    void showPage();
    void showPicture(int index);
    void invited(const std::string& name);
    void refused(const BackendError& error);

    /// Pictures asked for so far, from the first friend on.
    int picturesAsked_ = 0;
};

} // namespace tc
