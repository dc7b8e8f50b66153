// The login screen: it covers the home screen while the game logs in and settles which copy of the progress to keep,
// through the conflict, compare and confirmation windows, or the time-out window when the login fails.
#pragma once

#include "engine/scene/Component.h"
#include "game/backend/DataBaseManager.h"

namespace tc {

class Text;

class FacebookUIController final : public Component {
public:
    /// The two columns of the compare window.
    struct Column {
        Ref<Text> coins;
        Ref<Text> diamonds;
        Ref<Text> hearts;
        Ref<Text> totalStars;
        Ref<Text> maxProgress;
        Ref<Text> equipment;
    };

    // Set in the scene.

    Ref<Object> loadingPanel;
    Ref<Text> initStatusText;
    /// Under the status line once the login has taken a while, and while the player may still sign in; a tap starts
    /// the sign-in.
    Ref<Object> logButton;
    /// The status line and what moves beside it, hidden while a window asks the player.
    Ref<Object> waiting;
    Ref<Object> conflictWindow;
    Ref<Object> comparePanel;
    Ref<Object> confirmationWindow;
    Ref<Text> confirmationText;
    Ref<Object> timeOutWindow;
    /// Shown when the download of the old progress fails: the game goes on with this device's.
    Ref<Object> exitButton;
    /// From the settings: the window that offers the sign-in, and the one that follows the search for the account's
    /// earlier progress, with its status line.
    Ref<Object> facebookLoginPanel;
    Ref<Object> facebookLoginStatus;
    Ref<Text> connectStatusText;
    /// Shown by the status window when the search fails.
    Ref<Object> statusExitButton;
    Column local;
    Column cloud;
    /// The reward for joining a social account: its picture, its text and its button's.
    Ref<Object> loginGift;
    Ref<Object> fireballContainer;
    Ref<Text> description;
    Ref<Text> buttonText;

    /// Fireballs.
    static constexpr int kLoginReward = 5;
    /// Real seconds of waiting before the sign-in is offered.
    static constexpr float kOfferSignInAfter = 1.5F;

    static FacebookUIController* inScene();
    /// One of its windows waits for the player.
    bool awaitsPlayer() const;

    /// The sign-in button's.
    void LogWithFacebook();
    /// From the settings: the sign-in, whose result no longer belongs to the login screen.
    void ShowFacebookWindow();
    void ShowConflictWindow();
    void ShowCompareWindow();
    void ShowCompare();
    void ShowConfirmationWindow(bool isCloudSave);
    void AcceptConfirmation();
    void CancelConfirmation();
    void ShowApplyingChanges();
    void ChangesApplied();
    void ShowTimeOutWindow();
    void AcceptTimeOut();
    /// After a failed download.
    void ExitWithLocalCopy();
    void TryGetUserFromDB();
    /// Searches for the account's earlier progress, with the status window up.
    void LoadFacebook();
    /// Offers the reward when it is due, and else says why there is none.
    void ShowFacebookLoginReward();
    /// Closes the window, and gives the reward if it was due.
    void GiveFacebookReward();

private:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onVerdict(bool synchronized);
    void onSaveNotFound();
    void onDownloadStep(DataBaseManager::TypeOfRequest request, bool success);
    void onLinked(bool firstTime);
    void onSignIn(bool success);
    Routine offerSignIn();
    /// While the player may still sign in.
    bool maySignIn() const;

    /// Until the settings open the sign-in: sign-ins and the search's progress belong to the login screen, and
    /// afterwards to the settings' windows.
    bool _initLogin = true;
    bool _isCloudSave = false;
    bool _gift = false;
    /// The reward window waits for the account's progress to be settled.
    bool rewardAfterHandOver_ = false;
    bool signInOffered_ = false;
};

} // namespace tc
