// The player's account on the backend: the login, the nick, the two cloud records and the seasons.
// It is alive from the first "Home" to the end of the run, and keeps nothing on the device.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/backend/account/UserData.h"
#include "protocol/BackendCalls.h"

namespace tc {

class PlayfabLogger final : public Component {
public:
    using UserData = tc::UserData;

    /// Real seconds.
    static constexpr float MAX_LOGIN_TIME = 10;

    inline static Ref<PlayfabLogger> Instance;
    /// A social login has reached an account without a cloud copy.
    inline static Event<> OnSaveNotFoundInPlayFab;
    /// After a sign-in joined the social account to the player's account, which happens once for each social
    /// account (true), or found it joined to an account already (false).
    inline static Event<bool> OnFacebookLinked;
    /// The last login's answer held the record "Save".
    inline static bool DataLoadedFromPlayFab = false;

    // As the last login found them.

    /// Empty until then.
    std::string PlayfabId;
    /// This season's, and then last season's.
    std::vector<Statistic> AllMyStatistics;
    /// This season's.
    std::vector<Statistic> MyLastStatistics;
    /// Call `UploadUserData` after adding to it.
    UserData userData;
    /// The player has an online team for this season.
    bool TeamChosen = true;

    /// The seasons of the three statistics; -1 until they are known.
    int CountryKeyPerPlayerVersion = -1;
    int CountryScoreVersion = -1;
    int ScoreVersion = -1;

    bool IsUserLogged() const { return m_isUserLogged; }
    bool LoggingToPlayfab() const { return m_loggingToPlayfab; }
    /// By the social account when one is signed in, and else by this device.
    void LogIn();
    /// Ends the attempt that is under way. An answer to it is dropped.
    void abandonLogin();
    /// Joins the social account to the player's, or else changes over to the account that has it.
    void LinkFacebookAccount();

    /// The social account's name, the backend's, or a guest's. It becomes the display name if it is not that yet.
    std::string GetUserNick();
    static std::string GetRandomGuestNick();

    /// What the comparison of the local and the cloud copy has come to. Every login starts it anew.
    enum class Uploads {
        /// It is not settled.
        None,
        /// The game goes on without a verdict, so the progress in the cloud is left as it is.
        UserDataOnly,
        All
    };
    void allowUploads(Uploads uploads);
    /// Uploads the progress as the record "Save".
    void UpdatePlayerData();
    /// Merges `userData` with the kits and dances that this device owns.
    void SyncUserData();
    /// Uploads `userData` as the record "Data", if it has gained something.
    void UploadUserData();

private:
    void awake() override;

    void LoginWithFacebook();
    Routine countdown();
    void onDeviceLogin(const LoginResult& login);
    void onFacebookLogin(const LoginResult& login);
    void onLoginFailed(const BackendError& error);
    void onLinkFailed(const BackendError& error);
    void readAccount(const LoginResult& login);
    void readRecords(const UserRecords& records, bool bySocialAccount);
    void followUpLogin();

    void CheckIfTeamReset();
    void CheckLeaderboardsCurrentVersion();
    void KeepTeamWithinTheSeason();
    void CheckIfAppearOnLeaderboard() const;
    void CheckIfLeaderboardVersionHasChanged();
    Routine NewSeason();

    bool m_isUserLogged = false;
    bool m_loggingToPlayfab = false;
    bool AlreadyLoggedWithFacebook = false;
    /// The display name as the backend knows it.
    std::string Nick;
    /// Lives as long as a login's answer is wanted.
    std::optional<Lifetime> attempt_;
    RoutineHandle countdown_;
    RoutineHandle newSeason_;
    Uploads uploads_ = Uploads::None;
    /// What the backend holds of `userData`, or is about to.
    UserData storedUserData_;
};

/// The nick for an analytics event, in whatever scene.
std::string playerNick();

/// Whole days to the season's end, the running one counted.
int daysLeftInSeason(double secondsLeft);

} // namespace tc
