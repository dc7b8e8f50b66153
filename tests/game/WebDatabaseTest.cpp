/*
 * Checks the download of a player's career from the web database, one script after another,
 * against a local server with prepared answers. The fixture signs the player in and records each
 * step that DataBaseManager announces, while the server's handler looks up its answers in the
 * script and notes each request in asked. A test sets the answers, starts the chain with GetUser,
 * and compares the steps and DataSaver's cloud copy with what it expects.
 */
#include "client/FixtureServer.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/backend/DataBaseManager.h"
#include "game/backend/FacebookManager.h"
#include "game/core/DataSaver.h"
#include "platform/OnlineTest.h"
#include "platform/Settings.h"
#include "platform/social/Social.h"

#include <gmock/gmock.h>

#include <map>
#include <mutex>

namespace tc {
namespace {

using testing::HasSubstr;
using Request = DataBaseManager::TypeOfRequest;
using Step = std::pair<Request, bool>;

/// What the database's scripts say, by script and the stage asked for; a missing answer is never given.
using Answers = std::map<std::string, std::string>;

// A career in which every step succeeds. Numbers come both bare and as text, as in "120" and 7,
// and both have to be read. The level script is asked once for each stage, so its key ends in the
// stage's number; the null for stage 2 says that there are no stars from there on.
Answers wholeCareer() {
    return {
        {"GetUserID.php", "17"},
        {"GetUserData.php", R"({"coins":"120","diamonds":7,"hearts":5,"MaxHearts":10,"SuperShots":3,"AdsOff":"1"})"},
        {"GetUserEquipment.php", "[[3,1],[2]]"},
        {"GetUserLevelProgress.php0", "[3,2]"},
        {"GetUserLevelProgress.php1", "[1]"},
        {"GetUserLevelProgress.php2", "null"},
        {"GetUserMissions.php", R"({"currentMission":4,"currentCounter":"2"})"},
        {"GetUserSkill.php", "4"},
        {"GetUserStats.php", R"({"totalShoots":9,"totalGoals":5,"topCornerGoals":1,"poleHits":0,)"
                             R"("bestGoalStreak":3,"maxDistGoal":30,"superShotsDone":2})"},
        {"GetMaxProgress.php", R"({"maxWorld":1,"maxLevel":2})"}};
}

class WebDatabase : public OnlineTest {
protected:
    // The server is a member, so it is already running here and its address can go into the
    // settings before the world starts.
    WebDatabase() {
        settings().webDatabaseUrl = server.url() + "/db/";
        settings().webDatabaseUser = "reader";
        start(inRealTime(server.url()));
        world().instantiate("Player", [](Object& object) {
            object.add<DataSaver>();
            object.add<FacebookManager>();
            object.add<DataBaseManager>();
        });
        DataBaseManager::onDBEvent.subscribe(
            steps_, [this](Request request, bool success) { steps.emplace_back(request, success); });
        // Stands in for the player filling in the sign-in sheet. It has to be set before the login
        // that opens the sheet.
        social().showSheet = [] { social().submit(Social::Account::Existing, "Ana", "long enough", {}, {}); };
        FacebookManager::Instance()->FacebookLogin();
        EXPECT_TRUE(eventually([] { return FacebookManager::Instance()->IsUserLogged(); }));
    }
    // The settings are shared, so the defaults are put back for the tests that follow.
    ~WebDatabase() override { settings() = Settings{}; }

    /// Runs the chain to its end.
    void download(Answers answers) {
        {
            // The lock is released before GetUser. Held any longer, it would keep the handler from
            // answering while this thread waits for the chain to end.
            const std::scoped_lock lock{mutex};
            script = std::move(answers);
            asked.clear();
        }
        steps.clear();
        DataBaseManager::Instance()->GetUser();
        EXPECT_TRUE(eventually([] { return !DataBaseManager::Instance()->Downloading(); }));
    }

    const std::optional<SaveClass>& copy() const { return DataSaver::instance->_cloudSave; }

    // Guards script and asked, which both the test and the server's handler use. All three are
    // declared before the server, so they are destroyed after it and the handler never outlives
    // them.
    std::mutex mutex;
    Answers script;
    std::vector<std::string> asked;
    const FixtureServer server{[this](const FixtureServer::Request& request) -> std::optional<std::string> {
        if (request.path == "/v1/social/sign-in") {
            return FixtureServer::respond(R"({"userId":"u1","token":")" + std::string(64, 'a') + "\"}");
        }
        if (request.path == "/v1/social/me") return FixtureServer::respond(R"({"id":"u1","first_name":"Ana"})");
        const std::scoped_lock lock{mutex};
        std::string script_name = request.path.substr(request.path.rfind('/') + 1);
        asked.push_back(script_name + "?" + request.body);
        // Appends the rest of the body after "world=", so a request for stage 1 finds
        // "GetUserLevelProgress.php1". This works only while the stage is the last field.
        if (const auto world = request.body.find("world="); world != std::string::npos) {
            script_name += request.body.substr(world + 6);
        }
        const auto answer = script.find(script_name);
        return answer == script.end() ? std::nullopt : std::optional{FixtureServer::respond(answer->second)};
    }};
    std::vector<Step> steps;
    // Declared after steps and so destroyed before it, as the subscription tied to it writes into
    // that list.
    Lifetime steps_;
};

TEST_F(WebDatabase, FillsTheCloudCopyStepByStepAndStopsAtTheFirstStageWithoutStars) {
    const log::Capture said;
    download(wholeCareer());
    ASSERT_TRUE(copy());
    // Stages 0 and 1 give a list each, and the null for stage 2 adds none.
    EXPECT_EQ(copy()->passedLevelsStars, (PlayerState::Lists{{3, 2}, {1}}));
    EXPECT_EQ(copy()->equipments, (PlayerState::Lists{{3, 1}, {2}}));
    EXPECT_EQ(copy()->coins, 120);
    EXPECT_TRUE(copy()->adsOff);
    EXPECT_EQ(copy()->currMissionCounter, 2);
    EXPECT_EQ(copy()->skillLevel, 4);
    EXPECT_EQ(copy()->_maxLevel, 2);
    EXPECT_EQ(FacebookManager::Instance()->GetUserId(), 17);
    EXPECT_EQ(said.count("Should get mission progress next"), 1);
    // The stage without stars is announced as a failed step, yet the chain goes on to its last
    // one. A false for the levels therefore doesn't mean that the download failed.
    EXPECT_EQ(std::ranges::count(steps, Step{Request::GET_LEVELS, false}), 1);
    EXPECT_EQ(steps.back(), (Step{Request::GET_MAXPROGRESS, true}));
    // The first request knows the player only by the social account, u1. The number 17 that it
    // returns identifies the player in the next one.
    EXPECT_THAT(asked.at(0), HasSubstr("db_username=reader"));
    EXPECT_THAT(asked.at(0), HasSubstr("fb_id=u1"));
    EXPECT_THAT(asked.at(1), HasSubstr("id=17"));
}

TEST_F(WebDatabase, AStepThatFailsOrMakesNoSenseThrowsTheWholeDownloadAway) {
    // Changes one answer of the whole career, so that each case can fail at that step alone.
    const auto with = [](const char* script_name, const char* answer) {
        Answers answers = wholeCareer();
        answers[script_name] = answer;
        return answers;
    };
    const struct {
        Answers answers;
        Step last;
    } cases[] = {
        {with("GetUserData.php", "FAIL"), {Request::GET_USERDATA, false}},
        {with("GetUserData.php", "null"), {Request::GET_USERDATA, false}},
        {with("GetUserID.php", "seventeen"), {Request::GET_ID, false}},
        {with("GetUserSkill.php", "lots"), {Request::GET_SKILL, false}},
        {with("GetUserEquipment.php", "[[1],\"x\"]"), {Request::GET_EQUIPMENT, false}},
        {with("GetUserStats.php", R"({"totalShoots":-4})"), {Request::GET_STATS, false}},
        {with("GetUserLevelProgress.php0", "null"), {Request::GET_LEVELS, false}},
    };
    // The cases share one player, so each also shows that a failed chain doesn't keep the next
    // from starting. What earlier steps delivered is gone too, as the copy stays empty.
    for (const auto& each : cases) {
        download(each.answers);
        EXPECT_FALSE(copy()) << static_cast<int>(each.last.first);
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back(), each.last);
        EXPECT_EQ(std::ranges::count(steps, each.last), 1) << "one event for each answer";
    }
}

TEST_F(WebDatabase, AStepWithoutAnAnswerInTimeEndsTheDownloadAndItsAnswerIsDropped) {
    Answers answers = wholeCareer();
    // Without an entry the request gets no answer, and the chain hangs there.
    answers.erase("GetUserStats.php");
    {
        const std::scoped_lock lock{mutex};
        script = answers;
    }
    int timeOuts = 0;
    DataBaseManager::onTimeOut.subscribe(steps_, [&timeOuts] { ++timeOuts; });
    // Started directly, since download would wait for the end of the chain and the test has to
    // look at it while it hangs.
    DataBaseManager::Instance()->GetUser();
    // The skill is the last step answered before the statistics, so the wait begins about here.
    // Nothing has run out after 9.5 seconds, and the next second brings exactly one time-out.
    ASSERT_TRUE(eventually([this] { return !steps.empty() && steps.back().first == Request::GET_SKILL; }));
    runSeconds(9.5);
    EXPECT_EQ(timeOuts, 0);
    runSeconds(1);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_EQ(steps.back(), (Step{Request::GET_STATS, false}));
    EXPECT_FALSE(DataBaseManager::Instance()->Downloading());
    EXPECT_FALSE(copy());
}

} // namespace
} // namespace tc
