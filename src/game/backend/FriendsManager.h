// The player's friends as one query returned them, with the lists that run beside them, and the paging of a list
// that shows them a few at a time.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

class FriendsManager {
public:
    struct FriendQueryData {
        std::string first_name;
        std::string id;
    };

    /// An answer that is not the expected JSON gives no friends.
    void ParseFriends(std::string_view graphResult);

    int Count() const { return fbFriends ? static_cast<int>(fbFriends->size()) : 0; }
    /// Empty for an index past the end.
    std::string GetFriendName(int index) const;
    std::string GetFriendId(int index) const;
    void SetFriendId(int id) { friendsDBids.push_back(id); }
    /// 0 for an index past the end.
    int GetFriendDBID(int index) const;
    /// Downloads a picture and appends it, or an empty one when none came; then `onDone`. A path on the game's
    /// server is asked for with the sign-in, which goes nowhere else. `CleanFriends` drops the downloads under way.
    void FriendPicture(const std::string& url, std::function<void()> onDone = {});
    void AddFriendPicture(Bitmap picture) { friendPics.push_back(std::move(picture)); }
    int PicturesLoaded() const { return static_cast<int>(friendPics.size()); }
    /// An empty picture for an index past the end.
    Bitmap GetFriendPicture(int index) const;
    /// Takes the friend out of all three lists at once.
    void FriendDataNotFound(int friend_index);

    int CurrentLoadedFriends() const { return totalFriendsLoaded; }
    /// A list has shown the first `shown` friends.
    void FriendsLoaded(int shown);
    bool IsLoaded() const { return _friendsLoaded; }
    bool HasMoreFriends() const { return totalFriendsLoaded < Count(); }
    void LoadMoreFriends() { _friendsLoaded = false; }
    void PrepareToLoadMoreFriends();
    void CleanFriends();
    int CurrentMaxFriends() const { return _currentMaxFriends; }

private:
    std::optional<std::vector<FriendQueryData>> fbFriends;
    std::vector<int> friendsDBids;
    std::vector<Bitmap> friendPics;
    bool _friendsLoaded = false;
    int totalFriendsLoaded = 0;
    int _currentMaxFriends = 3;
    std::unique_ptr<Lifetime> downloads_ = std::make_unique<Lifetime>();
};

} // namespace tc
