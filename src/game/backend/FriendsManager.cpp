/*
 * Turns the friends' JSON into a list and keeps database ids and pictures in two more lists,
 * matched to it by index alone. Downloads append their pictures as they finish, so a caller has to
 * ask for them in the order of the friends. The paging state only records how many friends are
 * shown and how many may be; the list on screen is drawn elsewhere.
 */
#include "game/backend/FriendsManager.h"

#include "engine/core/Log.h"
#include "platform/network/HttpClient.h"
#include "platform/social/Social.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tc {

namespace {

using Json = nlohmann::json;

constexpr int kFriendsPerPage = 3;
constexpr int kFriendsAfterCleaning = 5;
/// Far more than one answer holds.
constexpr std::size_t kMostFriends = 5000;
/// Pixels a side: a friend's picture is small.
constexpr int kLargestPicture = 512;
constexpr double kPictureSeconds = 15;

// A value of another type counts as missing: an id sent as the number 42 comes back empty, and
// ParseFriends then leaves that friend out.
std::string GetDataValueForKey(const Json& friendData, const char* key) {
    const auto found = friendData.find(key);
    return found != friendData.end() && found->is_string() ? found->get<std::string>() : std::string{};
}

template <class List> bool has(const List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

} // namespace

void FriendsManager::ParseFriends(std::string_view graphResult) {
    const Json answer = Json::parse(graphResult, nullptr, /*allow_exceptions=*/false);
    if (!answer.is_object()) return;
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_array() || data->empty()) return;
    // Reached only with at least one entry in the answer; an empty or malformed one returns
    // earlier and leaves the present list as it was.
    fbFriends.emplace();
    for (const Json& each : *data) {
        if (fbFriends->size() == kMostFriends) break;
        if (!each.is_object()) continue;
        FriendQueryData found{GetDataValueForKey(each, "first_name"), GetDataValueForKey(each, "id")};
        if (!found.id.empty()) fbFriends->push_back(std::move(found));
    }
}

std::string FriendsManager::GetFriendName(int index) const {
    return fbFriends && has(*fbFriends, index) ? (*fbFriends)[index].first_name : std::string{};
}

std::string FriendsManager::GetFriendId(int index) const {
    return fbFriends && has(*fbFriends, index) ? (*fbFriends)[index].id : std::string{};
}

int FriendsManager::GetFriendDBID(int index) const { return has(friendsDBids, index) ? friendsDBids[index] : 0; }

Bitmap FriendsManager::GetFriendPicture(int index) const {
    return has(friendPics, index) ? friendPics[index] : Bitmap{};
}

void FriendsManager::FriendDataNotFound(int friend_index) {
    // The lists can be of unequal length while pictures and identifiers are still coming in.
    if (fbFriends && has(*fbFriends, friend_index)) fbFriends->erase(fbFriends->begin() + friend_index);
    if (has(friendsDBids, friend_index)) friendsDBids.erase(friendsDBids.begin() + friend_index);
    if (has(friendPics, friend_index)) friendPics.erase(friendPics.begin() + friend_index);
}

void FriendsManager::FriendPicture(const std::string& url, std::function<void()> onDone) {
    HttpRequest request{.url = url, .timeoutSeconds = kPictureSeconds};
    if (url.starts_with('/')) request.bearerToken = social().token();
    web().send(std::move(request),
               guarded(*downloads_, [this, onDone = std::move(onDone)](const HttpResponse& response) {
                   std::optional<Bitmap> picture =
                       response.ok() ? Bitmap::decodePng(response.body, kLargestPicture) : std::nullopt;
                   if (!picture) log::warning("A friend's picture did not come: {}", response.status);
                   // A failed download appends an empty picture, so that the pictures after it
                   // keep their friends' indices. It is appended before the callback runs, which
                   // can therefore read it.
                   AddFriendPicture(picture ? std::move(*picture) : Bitmap{});
                   if (onDone) onDone();
               }));
}

void FriendsManager::FriendsLoaded(int shown) {
    // With 3 friends, a report of 5 shown is stored as 3, and HasMoreFriends then answers no.
    totalFriendsLoaded = std::clamp(shown, 0, Count());
    _friendsLoaded = true;
}

void FriendsManager::PrepareToLoadMoreFriends() {
    _friendsLoaded = false;
    _currentMaxFriends += kFriendsPerPage;
}

void FriendsManager::CleanFriends() {
    // A new lifetime ends the old one, to which the download callbacks are tied, so a late picture
    // cannot land in the emptied lists.
    downloads_ = std::make_unique<Lifetime>();
    if (fbFriends) {
        fbFriends->clear();
        friendsDBids.clear();
        friendPics.clear();
    }
    _friendsLoaded = false;
    totalFriendsLoaded = 0;
    _currentMaxFriends = kFriendsAfterCleaning;
}

} // namespace tc
