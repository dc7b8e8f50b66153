// The login and the nick. The cloud records and the seasons have files of their own.
#include "game/backend/PlayfabLogger.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "platform/backend/Backend.h"

namespace tc {

namespace {

constexpr std::string_view kGuestPrefix = "Guest_";
constexpr std::size_t kGuestNickLength = 25;

std::string deviceGuestNick() { return (std::string{kGuestPrefix} + backend().deviceId()).substr(0, kGuestNickLength); }

} // namespace

void PlayfabLogger::awake() {
    if (Instance) return world().destroy(object());
    Instance = this;
    world().keep(object());
}

void PlayfabLogger::LogIn() {
    m_loggingToPlayfab = true;
    backend().loginWithDevice(guarded(this, [this](const LoginResult& login) { onDeviceLogin(login); }),
                              guarded(this, [this](const BackendError& error) { onLoginFailed(error); }));
}

void PlayfabLogger::onDeviceLogin(const LoginResult& login) {
    readAccount(login);
    followUpLogin();
}

void PlayfabLogger::onLoginFailed(const BackendError& error) {
    m_isUserLogged = false;
    m_loggingToPlayfab = false;
    logBackendError(error);
}

void PlayfabLogger::readAccount(const LoginResult& login) {
    log::info("Playfab Logged. ID: {}", login.playerId);
    m_isUserLogged = true;
    m_loggingToPlayfab = false;
    PlayfabId = login.playerId;
    MyLastStatistics = login.statistics;
    AllMyStatistics = login.profileStatistics;
    Nick = login.displayName;
}

void PlayfabLogger::followUpLogin() {
    CheckIfTeamReset();
    GetUserNick();
    CheckLeaderboardsCurrentVersion();
    CheckIfAppearOnLeaderboard();
    uploads_ = Uploads::All;
}

void PlayfabLogger::SyncUserData() {}
void PlayfabLogger::UploadUserData() {}

std::string PlayfabLogger::GetUserNick() {
    std::string nick = Nick.empty() ? deviceGuestNick() : Nick;
    if (nick != Nick && m_isUserLogged) {
        backend().setDisplayName(nick);
        Nick = nick;
    }
    return nick;
}

std::string PlayfabLogger::GetRandomGuestNick() {
    std::string nick{kGuestPrefix};
    while (nick.size() < kGuestNickLength) {
        const bool digit = rng().value() < 0.5F;
        nick += static_cast<char>(digit ? rng().range('0', '9' + 1) : rng().range('a', 'z' + 1));
    }
    return nick;
}

std::string playerNick() {
    return PlayfabLogger::Instance ? PlayfabLogger::Instance->GetUserNick() : deviceGuestNick();
}

} // namespace tc
