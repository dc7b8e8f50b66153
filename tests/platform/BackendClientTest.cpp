/*
 * Tests login, uploads, sign-in and plain web requests from the client's side, against a real
 * server process or one that answers with fixed bytes. A test picks its network options, calls
 * start() to build fresh services, asks for something and runs frames so that the answer can reach
 * its callback. Login results and errors land in two shared fields, and the data folder outlives
 * each start(), so a test can restart the client and compare what was kept.
 */
#include "OnlineTest.h"

#include "client/FixtureServer.h"
#include "client/ServerProcess.h"
#include "platform/backend/Backend.h"
#include "platform/device/Files.h"
#include "platform/network/HttpClient.h"
#include "platform/social/Social.h"

namespace tc {

namespace {

class BackendClient : public OnlineTest {
protected:
    // Clears the last answer first, so that a stale one cannot pass for the new one.
    void askToLogIn() {
        login.reset();
        error = 0;
        backend().loginWithDevice([this](const LoginResult& result) { login = result; }, noteError);
    }

    /// Answers the error's code, or 0.
    int logIn() {
        // One frame is enough only with a network in step, whose frame waits for the answer. In
        // real time the tests use eventually() or runSeconds() instead.
        askToLogIn();
        runFrames();
        EXPECT_TRUE(login || error != 0) << "no answer on the next frame";
        return error;
    }

    std::optional<LoginResult> login;
    int error = 0;
    // Logins, uploads and sign-in requests share this, so `error` holds the last failure among
    // them until askToLogIn() clears it.
    OnError noteError = [this](const BackendError& failure) { error = failure.code; };
};

TEST_F(BackendClient, UploadsKeepTheirOrderAndTheLastOneSurvivesAQuit) {
    ServerProcess server;
    for (const NetworkOptions& network : {inStep(server.url()), inRealTime(server.url())}) {
        start(network);
        askToLogIn();
        ASSERT_TRUE(eventually([this] { return login.has_value(); }));
        // One server lives through both passes, so the values begin with the pass's frame wait.
        // Leftovers of the first pass cannot satisfy the second.
        const std::string mark = std::to_string(network.frameWait.count());
        // Multiples of five go to the save record and the rest to the data record, so their last
        // values are 50 and 49. No frame runs between the last upload and the restart.
        for (int i = 0; i <= 50; ++i) {
            backend().updateUserData(i % 5 == 0 ? kSaveRecord : kDataRecord, mark + std::to_string(i), {}, noteError);
        }

        start(inStep(server.url()));
        ASSERT_EQ(logIn(), 0);
        EXPECT_EQ(login->userData, (UserRecords{{kSaveRecord, mark + "50"}, {kDataRecord, mark + "49"}}));
    }
}

TEST_F(BackendClient, AReturningPlayerIsNotAskedAgainAndNoSecretIsKeptInTheClear) {
    ServerProcess server;
    int sheets = 0;
    std::optional<SignInResult> result;
    // start() replaces the services, so the sheet's callback has to be set again. `sheets` counts
    // on across restarts, while `result` begins empty.
    const auto restartAndSignIn = [&] {
        start(inStep(server.url()));
        result.reset();
        social().showSheet = [&] { ++sheets; };
        social().signIn([&](const SignInResult& outcome) { result = outcome; });
        runFrames(2);
    };

    restartAndSignIn();
    social().submit(Social::Account::Existing, "Ana", "top secret", {}, noteError);
    runFrames(2);
    EXPECT_EQ(error, BackendError::kWrongPassword);
    EXPECT_FALSE(result) << "the sheet stays open for another try";
    social().submit(Social::Account::New, "Ana", "top secret", {}, noteError);
    runFrames(2);
    ASSERT_TRUE(result && social().isSignedIn());

    restartAndSignIn();
    EXPECT_EQ(sheets, 1);
    ASSERT_TRUE(result && social().isSignedIn());
    std::string name;
    social().askProfile([&](const SocialProfile& profile) { name = profile.firstName; }, noteError);
    // The frame run by this login also delivers the profile asked for just before.
    ASSERT_EQ(logIn(), 0);
    EXPECT_EQ(name, "Ana");

    // SQLite's write-ahead log can hold rows that are not yet in the main file, so both are
    // searched. Finding the password hash's prefix shows that the account is in this text, without
    // which the searches below would prove nothing.
    const std::string kept = readFile(server.database(), 1 << 24) + readFile(server.database() + "-wal", 1 << 24);
    EXPECT_NE(kept.find("$argon2id$"), std::string::npos);
    for (const std::string& secret : {{"top secret"}, social().token(), backend().deviceId(), login->sessionToken}) {
        EXPECT_EQ((kept + server.log()).find(secret), std::string::npos);
    }
    using std::filesystem::perms;
    for (const std::string& file :
         {data.file("own-server.sign-in"), data.file("own-server.device-id"), server.database()}) {
        EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write) << file;
    }

    // The token is copied before the account is forgotten and then put back in the file, like an
    // old copy restored. The server refuses it, so the sheet appears a second time.
    const std::string token = social().token();
    social().forgetAccount();
    data.write("own-server.sign-in", token);
    restartAndSignIn();
    EXPECT_EQ(sheets, 2) << "the server has ended that sign-in";
    social().cancel();
    runFrames();
    EXPECT_TRUE(result && result->cancelled && !social().isSignedIn());
}

TEST_F(BackendClient, NonsenseFromTheServerIsAnError) {
    // The line break in the token would begin a header of its own in a later request that carried
    // it.
    const LoginResult injecting{.playerId = "1", .sessionToken = "x\r\nHost: elsewhere"};
    const LoginResult noSuchCountry{
        .playerId = "1", .sessionToken = std::string(64, 'a'), .statistics = {{kCountryStatistic, 33}}};
    // Bytes that are no HTTP response, and a body of 3 MiB, count as unreachable. A proper
    // response with the wrong status or content counts as a bad answer.
    const std::vector<std::pair<std::string, int>> cases{
        {"", BackendError::kUnreachable},
        {"\x01\x02 not HTTP", BackendError::kUnreachable},
        {FixtureServer::respond(std::string(3 << 20, '[')), BackendError::kUnreachable},
        {FixtureServer::respond("<html>"), BackendError::kBadAnswer},
        {FixtureServer::respond("{}"), BackendError::kBadAnswer},
        {FixtureServer::respond("Bad gateway", 502), BackendError::kBadAnswer},
        {FixtureServer::respond(toJson(injecting)), BackendError::kBadAnswer},
        {FixtureServer::respond(toJson(noSuchCountry)), BackendError::kBadAnswer},
    };
    for (const auto& [bytes, code] : cases) {
        const FixtureServer server{[answer = bytes](const auto&) { return answer; }};
        start(inStep(server.url()));
        EXPECT_EQ(logIn(), code) << bytes.substr(0, 200);
        EXPECT_FALSE(backend().isLoggedIn());
    }
}

TEST_F(BackendClient, AHangingServerHoldsNoFrameAndTimesOutOnTheEnginesClock) {
    const FixtureServer server{[](const auto&) { return std::nullopt; }};
    NetworkOptions impatient = inStep(server.url());
    // A frame in step would wait up to 30 real seconds for this server. With 20 milliseconds the
    // frames go on without an answer.
    impatient.frameWait = std::chrono::milliseconds{20};
    for (const NetworkOptions& network : {inRealTime(server.url()), impatient}) {
        start(network);
        askToLogIn();
        // Nothing has failed after 8.9 seconds and the failure is there after 9.9, so the limit
        // lies between the two.
        runSeconds(8.9F);
        EXPECT_EQ(error, 0);
        runSeconds(1);
        EXPECT_EQ(error, BackendError::kUnreachable);
    }
}

TEST_F(BackendClient, LosingTheNetworkFailsWhatIsUnderWayAndAllThatFollows) {
    ServerProcess server;
    start(inStep(server.url()));
    askToLogIn();
    device.setReachable(false);
    runFrames();
    EXPECT_EQ(error, BackendError::kUnreachable);
    EXPECT_EQ(logIn(), BackendError::kUnreachable);
    device.setReachable(true);
    EXPECT_EQ(logIn(), 0);
}

TEST_F(BackendClient, SecretsLeaveLoopbackOnlyUnderATrustedCertificate) {
    // A remote address, a name that merely begins like the loopback address, and a URL where the
    // loopback address is only user info before the @ and the real host follows.
    for (const char* url : {"http://192.0.2.1", "http://127.0.0.1.example", "http://127.0.0.1@192.0.2.1"}) {
        NetworkOptions plain = inStep(url);
        start(plain);
        EXPECT_EQ(logIn(), BackendError::kInsecure) << url;
        // A token is as secret as a body, on a download too.
        std::optional<HttpResponse> picture;
        web().send({.url = std::string{url} + "/picture", .bearerToken = std::string(64, 'a')},
                   [&picture](const HttpResponse& response) { picture = response; });
        runFrames();
        ASSERT_TRUE(picture.has_value()) << url;
        EXPECT_EQ(picture->failure, HttpResponse::Failure::Insecure) << url;
        // The same URL now fails as unreachable, so the refusal above came from the missing
        // encryption and not from the network.
        plain.allowPlainHttp = true;
        start(plain);
        EXPECT_EQ(logIn(), BackendError::kUnreachable) << url;
    }

    // The certificate is self-signed and names only the loopback IP address. So it is refused
    // until it is given as trusted, and for localhost even then.
    const std::string certificate = data.file("certificate.pem");
    const std::string key = data.file("key.pem");
    ChildProcess openssl{{"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
                          "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate}};
    ASSERT_EQ(openssl.finish(), 0) << openssl.log();
    ServerProcess server{{"--certificate", certificate, "--key", key}};

    NetworkOptions secure = inStep(server.url());
    start(secure);
    EXPECT_EQ(logIn(), BackendError::kUnreachable) << "nobody vouches for the certificate";
    secure.trustedCertificate = certificate;
    start(secure);
    EXPECT_EQ(logIn(), 0);
    secure.serverUrl = [&] { return "https://localhost:" + std::to_string(server.port()); };
    start(secure);
    EXPECT_EQ(logIn(), BackendError::kUnreachable) << "the certificate is for another name";
    // The URL function refers to the local `server`, and the fixture outlives this function, so
    // the services must go first.
    online.reset();
}

TEST_F(BackendClient, AFormIsPostedEscaped) {
    // The server echoes path and body, so the answer shows what was sent: the form's own
    // separators stay, while &, = and the space inside a value become %26, %3D and %20.
    const FixtureServer server{[](const auto& request) { return FixtureServer::respond(request.path + request.body); }};
    start(inStep(""));
    std::string answer;
    web().send(HttpRequest::formPost(server.url() + "/a.php", {{"id", "7"}, {"word", "a&b=c d"}}),
               [&](const HttpResponse& response) { answer = response.body; });
    runFrames();
    EXPECT_EQ(answer, "/a.phpid=7&word=a%26b%3Dc%20d");
}

} // namespace

} // namespace tc
