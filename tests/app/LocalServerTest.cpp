/*
 * Runs the game's backend and rooms on a simulated device whose data lies in a scratch folder. The
 * fixture can close and reopen the online side over the same folder, which shows what survives a
 * restart.
 */
#include "app/Game.h"
#include "client/ScratchFolder.h"
#include "platform/backend/Backend.h"
#include "platform/rooms/Rooms.h"
#include "support/EngineTest.h"

namespace tc {

namespace {

class OwnServer : public EngineTest {
protected:
    static constexpr int kStart = 1'893'499'200;
    static constexpr int kWeek = 7 * 24 * 60 * 60;

    OwnServer() : EngineTest({.utc = kStart}) {}

    LoginResult restartAndLogIn() {
        online.reset();
        online.emplace(LaunchOptions{.virtualClock = true});
        std::optional<LoginResult> login;
        backend().loginWithDevice([&](const LoginResult& result) { login = result; }, logBackendError);
        runFrames();
        // Throws if the answer has not come within `runFrames`, so a late reply fails the test.
        return login.value();
    }

    Leaderboard board() {
        std::optional<Leaderboard> answer;
        backend().getLeaderboard({kScoreStatistic, 0, 3}, [&](const Leaderboard& each) { answer = each; }, {});
        runFrames();
        return answer.value();
    }

    // The order matters: the device takes the folder's path, and `online` is destroyed before
    // both.
    ScratchFolder data;
    Device device{{.dataFolder = data.path(), .language = "English", .simulated = true}};
    std::optional<Online> online;
};

TEST_F(OwnServer, AnswersOnTheNextFrameKeepsTheEnginesCalendarAndOutlivesTheLastUpload) {
    restartAndLogIn();
    EXPECT_EQ(board().nextReset, kStart + kWeek);
    rooms().connect("1");
    runFrames();
    rooms().createRoom(0);
    runFrames();
    EXPECT_TRUE(rooms().inRoom());

    engine.enterBackground();
    // The week away carries the clock past `nextReset`, so the board moves on to its next version.
    engine.leaveBackground(kWeek);
    EXPECT_EQ(board().version, 1);

    // No frame runs between the upload and the restart, so closing the online side must not lose
    // the record.
    backend().updateUserData(kSaveRecord, "on the way out", {}, {});
    EXPECT_EQ(restartAndLogIn().userData[kSaveRecord], "on the way out");
}

TEST_F(OwnServer, ADamagedDatabaseIsSetAsideForANewOne) {
    // Written before anything is opened, so the first login already meets the damage.
    data.write("server.db", std::string(5000, 'x'));
    EXPECT_TRUE(restartAndLogIn().userData.empty());
}

} // namespace

} // namespace tc
