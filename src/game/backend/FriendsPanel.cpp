/*
 * Opens the friends' window, signing the player in first if need be, and fills a fixed set of rows
 * from the shared friends' list. Enabling the window fetches the friends; their arrival resets the
 * rows and draws a page, and each later page raises the limit and draws again. Pictures are
 * requested once per friend shown and fill their rows as they come. An accepted invitation fetches
 * the friends anew, to tell whether the two are friends already.
 */
#include "game/backend/FriendsPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/backend/FacebookManager.h"
#include "game/core/Localization.h"
#include "platform/social/Social.h"

#include <algorithm>

namespace tc {

namespace {

// Null while there is no FacebookManager, so callers check it each time instead of keeping the
// pointer.
FriendsManager* friendsOf() {
    FacebookManager* facebook = FacebookManager::Instance();
    return facebook ? facebook->GetFriendsManager() : nullptr;
}

/// As the server tells names apart: letters of either case are one.
bool sameName(std::string_view a, std::string_view b) {
    const auto lower = [](char each) {
        return each >= 'A' && each <= 'Z' ? static_cast<char>(each - 'A' + 'a') : each;
    };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace

void FriendsPanel::Open() {
    FacebookManager* facebook = FacebookManager::Instance();
    if (!facebook) return;
    if (facebook->IsUserLogged()) {
        if (settingsWindow) settingsWindow->setActive(false);
        object().setActive(true);
        return;
    }
    // Friends are an account's: the sign-in comes first, and the list after it.
    FacebookManager::OnFacebookLogin.subscribe(*this, [this](bool success) {
        // The subscription serves one sign-in, whether it succeeds or fails; left in place, a
        // later sign-in begun elsewhere would open this window.
        FacebookManager::OnFacebookLogin.unsubscribe(*this);
        if (success) Open();
    });
    facebook->FacebookLogin();
}

void FriendsPanel::onEnable() {
    for (const Row& row : rows) row.root->setActive(false);
    moreButton->setActive(false);
    inviteStatus->text.clear();
    status->text = localized("Friends.Loading");
    picturesAsked_ = 0;
    if (FacebookManager* facebook = FacebookManager::Instance()) {
        facebook->GetFriends(guarded(this, [this] { onFriends(); }));
    }
}

void FriendsPanel::onFriends() {
    FriendsManager* friends = friendsOf();
    // A fresh list needs its pictures from the first friend on, so the count of those asked for
    // starts again.
    picturesAsked_ = 0;
    for (const Row& row : rows) row.root->setActive(false);
    status->text = friends && friends->Count() > 0 ? std::string{} : localized("Friends.None");
    showPage();
}

void FriendsPanel::showPage() {
    FriendsManager* friends = friendsOf();
    if (!friends) return;
    // The smallest of three limits: 10 friends, a page limit of 6 and 8 rows show 6. After one
    // more page the limit is 9, the rows hold it to 8, and the button goes although two friends
    // are left.
    const int shown = std::min({friends->Count(), friends->CurrentMaxFriends(), static_cast<int>(rows.size())});
    for (int index = 0; index < shown; ++index) {
        const Row& row = rows.at(static_cast<std::size_t>(index));
        row.root->setActive(true);
        row.name->text = friends->GetFriendName(index);
        showPicture(index);
    }
    // One at a time and in order, so that each picture lands at its friend's index.
    for (; picturesAsked_ < shown; ++picturesAsked_) {
        // A copy for the callback: the member has moved on by the time the picture comes, and the
        // callback must draw the row of the friend it was asked for.
        const int index = picturesAsked_;
        friends->FriendPicture(Social::pictureAddress(friends->GetFriendId(index)),
                               guarded(this, [this, index] { showPicture(index); }));
    }
    friends->FriendsLoaded(shown);
    moreButton->setActive(friends->HasMoreFriends() && shown < static_cast<int>(rows.size()));
}

void FriendsPanel::showPicture(int index) {
    const FriendsManager* friends = friendsOf();
    if (!friends || index >= static_cast<int>(rows.size())) return;
    const Bitmap picture = friends->GetFriendPicture(index);
    Image& image = *rows.at(static_cast<std::size_t>(index)).picture;
    // A width of zero marks a picture that has not arrived or could not be had, and the row shows
    // the placeholder instead.
    image.sprite = picture.size.x > 0 ? Texture::generate(picture.size, [picture] { return picture; }) : noPicture;
}

void FriendsPanel::LoadMore() {
    FriendsManager* friends = friendsOf();
    if (!friends) return;
    friends->PrepareToLoadMoreFriends();
    showPage();
}

void FriendsPanel::Invite() {
    const std::string name = inviteName->text;
    if (name.empty()) return;
    FacebookManager::AppInvite();
    inviteStatus->text = localized("SignIn.Checking");
    social().befriend(name, guarded(this, [this, name] { invited(name); }),
                      guarded(this, [this](const BackendError& error) { refused(error); }));
}

void FriendsPanel::invited(const std::string& name) {
    inviteName->text.clear();
    // The other may have named the player already, and is a friend now.
    FacebookManager* facebook = FacebookManager::Instance();
    if (!facebook) return;
    // The name is captured by value because the input field it came from has just been cleared.
    // The friends are drawn first, then searched for the name to choose between the two messages.
    facebook->GetFriends(guarded(this, [this, name] {
        onFriends();
        const FriendsManager* friends = friendsOf();
        bool befriended = false;
        for (int index = 0; friends && index < friends->Count(); ++index) {
            befriended = befriended || sameName(friends->GetFriendName(index), name);
        }
        std::string text = localized(befriended ? "Friends.Befriended" : "Friends.Invited");
        // The search goes on behind the inserted name. Were it to start at the same place, a name
        // that itself contains XXX would be replaced without end.
        for (auto at = text.find("XXX"); at != std::string::npos; at = text.find("XXX", at + name.size())) {
            text.replace(at, 3, name);
        }
        inviteStatus->text = text;
    }));
}

void FriendsPanel::refused(const BackendError& error) {
    inviteStatus->text = localized(error.code == BackendError::kBadName ? "Friends.NoSuchName" : "SignIn.NoConnection");
}

} // namespace tc
