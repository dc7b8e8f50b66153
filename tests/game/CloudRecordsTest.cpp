/*
 * Checks the records exchanged with the cloud: the compact save, the lists of owned items and the
 * list of friends. A save or list is written as JSON, read back and compared, then damaged in one
 * place to see that the reader returns nothing rather than a half-filled record. The friends list
 * is instead left empty by a bad answer, and its accessors answer with empty values past the end.
 */
#include "game/backend/FriendsManager.h"
#include "game/backend/account/PlayFabSave.h"
#include "game/backend/account/UserData.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tc {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;

// Two stages of unequal length, so that mixing up stages or slots shows. purchasesDone is set only
// to prove that it does not travel.
PlayerState twoStages() {
    PlayerState state;
    state.passedLevelsStars = {{3, 3, 2}, {3, 1}};
    state.passedLevelsSkillLevel = {{0, 1, 2}, {0, 4}};
    state.equipments = {{3, 1, 0}, {3, 2}};
    state._maxWorld = 1;
    state.coins = 120.5F;
    state.purchasesDone = 4;
    state.audioBools = {true, false};
    return state;
}

TEST(CloudSave, WritesShortKeysInOrderAndReadsBackEveryFact) {
    const PlayFabSave save{twoStages(), {.date = {2030, 1, 2, 3, 4, 5}, .energy = 7}};
    // The ordered variant of the JSON type is needed for the key check below, as the default one
    // would sort the names.
    const Json json = Json::parse(save.toJson());
    EXPECT_EQ(json["pls"], Json::parse(R"([{"l":[3,3,2]},{"l":[3,1]}])"));
    // _maxWorld is 1, so the second stage counts, and its stars {3, 1} fill two slots.
    EXPECT_EQ(json["ml"], 2) << "every slot of the furthest stage, slot 0 included";
    EXPECT_EQ(json["energy"]["date"]["second"], 5);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_THAT(keys,
                ElementsAre("pls", "e", "plsl", "lgp", "t", "energy", "c", "d", "h", "mh", "ss", "allStars", "currStg",
                            "cmc", "cm", "sl", "ts", "tg", "tcg", "ph", "bgs", "mdg", "ssd", "mw", "ml", "ab", "ads"));

    EXPECT_EQ(PlayFabSave::fromJson(save.toJson()), save);
    const SaveClass back = save.ToSaveClass();
    EXPECT_EQ(back.passedLevelsStars, twoStages().passedLevelsStars);
    EXPECT_EQ(back.coins, 120.5F);
    EXPECT_EQ(back.purchasesDone, 0) << "the cloud copy does not carry it";
    EXPECT_EQ(back.energy->energy, 7);
}

TEST(CloudSave, RefusesWhatNoHonestGameWrote) {
    const std::string good = PlayFabSave{twoStages(), {}}.toJson();
    // Swaps a single value in a good record, so a refusal can only come from that value.
    const auto with = [&good](const char* key, const Json& value) {
        Json json = Json::parse(good);
        json[key] = value;
        return json.dump();
    };
    // The 65 stages are well formed one by one, so it is their number that is refused. A single
    // audio switch fails too, where a good record holds two.
    for (const std::string& text :
         {std::string{}, std::string{"null"}, std::string{"[]"}, good.substr(0, 100), with("c", "lots"), with("c", -5),
          with("d", 1e30), with("pls", Json::array({3})), with("e", Json::array({{{"l", "x"}}})), with("mw", -1),
          with("pls", Json(std::vector<Json>(65, Json{{"l", Json::array()}}))), with("ab", Json::array({true}))}) {
        EXPECT_EQ(PlayFabSave::fromJson(text), std::nullopt) << text.substr(0, 80);
    }
}

TEST(CloudData, TakesOnlyTheListsThatTheRecordHolds) {
    const UserData device{.Rewards = {}, .EquipPremium = {0, 5}, .Bailes = {0}};
    // A list in the record replaces the device's and is not merged with it: the 5 is gone. Bailes
    // is missing from the record and stays as it was.
    const UserData read = device.overwrittenBy(R"({"EquipPremium":[0,3],"Rewards":["Cap"]})").value();
    EXPECT_THAT(read.EquipPremium, ElementsAre(0, 3));
    EXPECT_THAT(read.Rewards, ElementsAre("Cap"));
    EXPECT_THAT(read.Bailes, ElementsAre(0));
    EXPECT_EQ(device.overwrittenBy(read.toJson()), read);
    for (const char* bad : {"", "[1]", R"({"Bailes":"all"})", R"({"EquipPremium":[0.5]})", R"({"Rewards":[1]})"}) {
        EXPECT_EQ(device.overwrittenBy(bad), std::nullopt) << bad;
    }

    // Appends to the first list what it lacks and tells whether anything was added. The second
    // call finds 3 and 5 already there.
    std::vector<int> owned{0, 5};
    EXPECT_TRUE(MeterEnALoQueNoTengaDeB(owned, {0, 3}));
    EXPECT_THAT(owned, ElementsAre(0, 5, 3));
    EXPECT_FALSE(MeterEnALoQueNoTengaDeB(owned, {3, 5}));
}

TEST(Friends, AnAnswerThatIsNotTheListGivesNoFriendsAndNoIndexRunsPastAnEnd) {
    for (const char* answer : {"", "<html>", "[]", R"({"error":"no"})", R"({"data":"many"})", R"({"data":[]})"}) {
        FriendsManager friends;
        friends.ParseFriends(answer);
        EXPECT_EQ(friends.Count(), 0) << answer;
        EXPECT_FALSE(friends.HasMoreFriends());
    }

    FriendsManager friends;
    // Of four entries two survive: the empty id and the bare number are skipped, and a missing
    // name reads as empty text.
    friends.ParseFriends(R"({"data":[{"first_name":"Ana","id":"7"},{"id":""},3,{"id":"9"}]})");
    ASSERT_EQ(friends.Count(), 2) << "one without an id is skipped";
    EXPECT_EQ(friends.GetFriendName(1), "");
    // Identifiers are filled in from the front, so 70 belongs to friend 0 and friend 1 still reads
    // 0.
    friends.SetFriendId(70);
    EXPECT_EQ(friends.GetFriendDBID(1), 0) << "the identifiers are still coming in";
    EXPECT_EQ(friends.GetFriendPicture(0).size.x, 0);
    friends.FriendDataNotFound(1);
    EXPECT_EQ(friends.Count(), 1);
    EXPECT_EQ(friends.GetFriendDBID(0), 70);
    // An index past the end is ignored.
    friends.FriendDataNotFound(5);
    EXPECT_EQ(friends.GetFriendId(3), "");

    friends.PrepareToLoadMoreFriends();
    EXPECT_EQ(friends.CurrentMaxFriends(), 6);
    friends.CleanFriends();
    EXPECT_EQ(friends.CurrentMaxFriends(), 5);
    EXPECT_EQ(friends.Count(), 0);
}

} // namespace
} // namespace tc
