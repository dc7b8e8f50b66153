// The login and the nick. The cloud records and the seasons have files of their own.
#include "game/backend/PlayfabLogger.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/backend/FacebookManager.h"
#include "game/core/DataSaver.h"
#include "platform/backend/Backend.h"
#include "platform/device/Device.h"
#include "platform/social/Social.h"

namespace tc {

namespace {

constexpr std::string_view kGuestPrefix = "Guest_";
// Counts the prefix: after the six characters of Guest_ there is room for 19 more. A shorter
// device id gives a shorter nick.
constexpr std::size_t kGuestNickLength = 25;

/// Rivals and boards see the nick, so it is made of the device's public name rather than of its login.
std::string deviceGuestNick() {
    return (std::string{kGuestPrefix} + backend().publicDeviceId()).substr(0, kGuestNickLength);
}

} // namespace

void PlayfabLogger::awake() {
    if (Instance) return world().destroy(object());
    Instance = this;
    world().keep(object());
}

void PlayfabLogger::LogIn() {
    // One that is under way already answers for this one too.
    if (AlreadyLoggedWithFacebook || m_loggingToPlayfab || !device().isReachable()) return;
    m_loggingToPlayfab = true;
    // Both answers are tied to this attempt's lifetime, and replacing or resetting it silences
    // whatever was still to come from the one before.
    attempt_.emplace();
    if (social().isSignedIn()) {
        LoginWithFacebook();
    } else {
        backend().loginWithDevice(guarded(*attempt_, [this](const LoginResult& login) { onDeviceLogin(login); }),
                                  guarded(*attempt_, [this](const BackendError& error) { onLoginFailed(error); }));
    }
    // After a failed login the old countdown is still waiting. Left running, it would expire in
    // the middle of this attempt and abandon it early.
    countdown_.stop();
    countdown_ = startRoutine(countdown());
}

void PlayfabLogger::LoginWithFacebook() {
    // LogIn has made the attempt already, but a refused link also leads here, after the earlier
    // login has cleared its own.
    if (!attempt_) attempt_.emplace();
    m_loggingToPlayfab = true;
    backend().loginWithSocial(social().token(),
                              guarded(*attempt_, [this](const LoginResult& login) { onFacebookLogin(login); }),
                              guarded(*attempt_, [this](const BackendError& error) { onLoginFailed(error); }));
}

Routine PlayfabLogger::countdown() {
    const double start = Time::real();
    // Ends at the login or after MAX_LOGIN_TIME real seconds, whichever is first; only the second
    // case abandons the attempt.
    co_await until([this, start] { return m_isUserLogged || Time::real() - start >= MAX_LOGIN_TIME; });
    if (!m_isUserLogged) abandonLogin();
}

void PlayfabLogger::abandonLogin() {
    // Without the attempt, an answer that comes after the time-out is dropped and cannot log the
    // player in behind the game's back.
    attempt_.reset();
    m_isUserLogged = false;
    m_loggingToPlayfab = false;
}

void PlayfabLogger::onDeviceLogin(const LoginResult& login) {
    readAccount(login);
    readRecords(login.userData, /*bySocialAccount=*/false);
    // Has to precede the link: LinkFacebookAccount returns at once while a login is marked as
    // under way, and this call clears that mark.
    followUpLogin();
    // A social sign-in that came while the login was under way.
    if (social().isSignedIn()) LinkFacebookAccount();
}

void PlayfabLogger::onFacebookLogin(const LoginResult& login) {
    // From here on LogIn and LinkFacebookAccount return at once, as the social account is already
    // in use.
    AlreadyLoggedWithFacebook = true;
    readAccount(login);
    backend().linkDevice();
    readRecords(login.userData, /*bySocialAccount=*/true);
    followUpLogin();
}

void PlayfabLogger::onLoginFailed(const BackendError& error) {
    attempt_.reset();
    m_isUserLogged = false;
    m_loggingToPlayfab = false;
    logBackendError(error);
}

void PlayfabLogger::readAccount(const LoginResult& login) {
    log::info("Playfab Logged. ID: {}", login.playerId);
    DataLoadedFromPlayFab = false;
    PlayfabId = login.playerId;
    MyLastStatistics = login.statistics;
    AllMyStatistics = login.profileStatistics;
    // The server's own name has to be in place before followUpLogin asks for the nick, which is
    // sent only when it differs from this one.
    Nick = login.displayName;
}

void PlayfabLogger::followUpLogin() {
    attempt_.reset();
    m_isUserLogged = true;
    m_loggingToPlayfab = false;
    // Every login is compared anew, and nothing is uploaded until that is settled.
    uploads_ = Uploads::None;
    CheckIfTeamReset();
    GetUserNick();
    CheckLeaderboardsCurrentVersion();
    CheckIfAppearOnLeaderboard();
    SyncUserData();
    if (DataSaver::instance) DataSaver::instance->IsProgressSynchronized();
}

void PlayfabLogger::LinkFacebookAccount() {
    // A login under way links when it has answered.
    if (AlreadyLoggedWithFacebook || !social().isSignedIn() || m_loggingToPlayfab) return;
    // No link is needed in this case: LogIn sees the social sign-in and logs in with that account
    // directly.
    if (!m_isUserLogged) return LogIn();
    backend().linkSocial(social().token(),
                         guarded(this,
                                 [this] {
                                     log::info("Playfab Facebook Linked");
                                     AlreadyLoggedWithFacebook = true;
                                     GetUserNick();
                                     OnFacebookLinked.raise(true);
                                 }),
                         guarded(this, [this](const BackendError& error) { onLinkFailed(error); }));
}

void PlayfabLogger::onLinkFailed(const BackendError& error) {
    // Both codes mean that the social account or this player was linked earlier. Listeners are
    // told false, where a fresh link tells them true, and the game then logs in by the social
    // account. Other errors are only logged.
    const bool joinedBefore =
        error.code == BackendError::kLinkedToAnotherAccount || error.code == BackendError::kAccountAlreadyLinked;
    if (joinedBefore) OnFacebookLinked.raise(false);
    if (error.code == BackendError::kLinkedToAnotherAccount) {
        log::info("Facebook Account already linked to another account!");
        LoginWithFacebook();
        logBackendError(error);
    } else if (error.code == BackendError::kAccountAlreadyLinked) {
        LoginWithFacebook();
    } else {
        logBackendError(error);
    }
}

// Prefers the social name, then the nick on the server, then one made from the device. If Nick is
// "Guest_ab" and the social name "Ann", the first call after login sends "Ann" and stores it, and
// later calls find them equal and send nothing. Before the login the name is returned but neither
// sent nor stored.
std::string PlayfabLogger::GetUserNick() {
    std::string nick = !FacebookManager::GetFBName().empty() ? FacebookManager::GetFBName()
                       : !Nick.empty()                       ? Nick
                                                             : deviceGuestNick();
    if (nick != Nick && m_isUserLogged) {
        backend().setDisplayName(nick);
        Nick = nick;
    }
    return nick;
}

std::string PlayfabLogger::GetRandomGuestNick() {
    std::string nick{kGuestPrefix};
    while (nick.size() < kGuestNickLength) {
        // A digit or a letter is chosen first, at even odds, so a given digit turns up more often
        // than a given letter: about 1 in 20 against 1 in 52.
        const bool digit = rng().value() < 0.5F;
        nick += static_cast<char>(digit ? rng().range('0', '9' + 1) : rng().range('a', 'z' + 1));
    }
    return nick;
}

// Works without a logger too, and then gives the device's guest nick.
std::string playerNick() {
    return PlayfabLogger::Instance ? PlayfabLogger::Instance->GetUserNick() : deviceGuestNick();
}

} // namespace tc
