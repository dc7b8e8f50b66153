#include "game/backend/FacebookUIController.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/backend/FacebookManager.h"
#include "game/backend/PlayfabLogger.h"
#include "game/core/DataSaver.h"
#include "game/core/Localization.h"
#include "game/home/menus/AnimationCloser.h"
#include "game/home/menus/TopBarControl.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace tc {

namespace {

void show(const Ref<Object>& window, bool shown) {
    if (window) window->setActive(shown);
}

void close(const Ref<Object>& window) {
    if (!window) return;
    if (auto* closer = window->get<AnimationCloser>()) return closer->CloseWindow();
    window->setActive(false);
}

void setText(const Ref<Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

/// Whole numbers as such, and others to the tenth at most.
std::string shortest(float value) { return fmt::format("{}", value); }

} // namespace

FacebookUIController* FacebookUIController::inScene() {
    Object* canvas = world().find("FacebookCanvas");
    return canvas ? canvas->get<FacebookUIController>() : nullptr;
}

bool FacebookUIController::awaitsPlayer() const {
    return std::ranges::any_of(
        std::array{&conflictWindow, &comparePanel, &confirmationWindow, &timeOutWindow, &exitButton},
        [](const Ref<Object>* window) { return *window && (*window)->activeSelf(); });
}

void FacebookUIController::awake() {
    // A later "Home" of the run has nothing to settle.
    show(loadingPanel, !DataSaver::instance || !DataSaver::instance->IsDataLoaded());
}

bool FacebookUIController::maySignIn() const {
    const FacebookManager* facebook = FacebookManager::Instance();
    return signInOffered_ && facebook && !facebook->IsUserLogged() && !facebook->SigningIn();
}

void FacebookUIController::start() {
    show(logButton, false);
    startRoutine(offerSignIn());
}

// A quick login needs no offer, and the screen stays still.
Routine FacebookUIController::offerSignIn() {
    co_await realSeconds(kOfferSignInAfter);
    signInOffered_ = true;
    show(logButton, maySignIn());
}

void FacebookUIController::LogWithFacebook() {
    show(exitButton, false);
    show(logButton, false);
    if (FacebookManager* facebook = FacebookManager::Instance()) facebook->FacebookLogin();
}

void FacebookUIController::onSignIn(bool success) {
    // A player who did not sign in goes on with the login that is under way, and may try again.
    show(logButton, maySignIn());
    if (_initLogin) return;
    if (success) {
        close(facebookLoginPanel);
    } else {
        show(facebookLoginPanel, false);
    }
}

void FacebookUIController::onEnable() {
    DataSaver::OnProgressSynchronized.subscribe(*this, &FacebookUIController::onVerdict);
    PlayfabLogger::OnSaveNotFoundInPlayFab.subscribe(*this, &FacebookUIController::onSaveNotFound);
    DataBaseManager::onDBEvent.subscribe(*this, &FacebookUIController::onDownloadStep);
    PlayfabLogger::OnFacebookLinked.subscribe(*this, &FacebookUIController::onLinked);
    FacebookManager::OnFacebookLogin.subscribe(*this, &FacebookUIController::onSignIn);
}

void FacebookUIController::onDisable() {
    DataSaver::OnProgressSynchronized.unsubscribe(*this);
    PlayfabLogger::OnSaveNotFoundInPlayFab.unsubscribe(*this);
    DataBaseManager::onDBEvent.unsubscribe(*this);
    PlayfabLogger::OnFacebookLinked.unsubscribe(*this);
    FacebookManager::OnFacebookLogin.unsubscribe(*this);
}

void FacebookUIController::onSaveNotFound() {
    log::info("No cloud copy for this social account: the web database is searched");
    if (!_initLogin) return LoadFacebook();
    show(loadingPanel, true);
    show(waiting, true);
    setText(initStatusText, localized("Loading.FacebookLoginFound"));
    TryGetUserFromDB();
}

void FacebookUIController::LoadFacebook() {
    show(statusExitButton, false);
    show(facebookLoginStatus, true);
    setText(connectStatusText, localized("Loading.FacebookLoginFound"));
    TryGetUserFromDB();
}

void FacebookUIController::TryGetUserFromDB() {
    if (PlayfabLogger::DataLoadedFromPlayFab) {
        return onDownloadStep(DataBaseManager::TypeOfRequest::GET_MAXPROGRESS, true);
    }
    if (DataBaseManager* download = DataBaseManager::Instance()) download->GetUser();
}

void FacebookUIController::onDownloadStep(DataBaseManager::TypeOfRequest request, bool success) {
    using Request = DataBaseManager::TypeOfRequest;
    const auto showing = [](const Ref<Object>& window) { return window && window->activeSelf(); };
    if (!showing(loadingPanel) && !showing(facebookLoginStatus)) return;
    // The lines go where the player is looking: the login screen at start-up, the status window after the settings.
    const bool inStatus = !_initLogin && showing(facebookLoginStatus);
    const Ref<Text>& line = inStatus ? connectStatusText : initStatusText;
    const auto status = [&line](const char* key) { setText(line, localized(key)); };
    const auto error = [this, &status, inStatus] {
        status("Loading.Error");
        show(inStatus ? statusExitButton : exitButton, true);
    };
    switch (request) {
    case Request::GET_ID:
        status(success ? "Loading.RetrieveData" : "Loading.SetLogin");
        if (success) _gift = false;
        // Unknown there: the progress on this device is the only one.
        if (!success) DataSaver::instance->IsProgressSynchronized();
        break;
    case Request::GET_USERDATA: success ? status("Loading.RetrieveEquipment") : error(); break;
    case Request::GET_EQUIPMENT: success ? status("Loading.RetrieveProgress") : error(); break;
    case Request::GET_LEVELS:
        // A stage without stars after the first ends the stages, and the download goes on; without any it is over.
        if (success) {
            status("Loading.RetrieveMissions");
        } else if (!DataBaseManager::Instance() || !DataBaseManager::Instance()->Downloading()) {
            error();
        }
        break;
    case Request::GET_MISSION: success ? status("Loading.RetrieveSkill") : error(); break;
    case Request::GET_SKILL: success ? status("Loading.RetrieveStats") : error(); break;
    case Request::GET_STATS: success ? status("Loading.RetrieveMaxProgress") : error(); break;
    case Request::GET_MAXPROGRESS:
        if (!success) return error();
        status("Loading.AllLoaded");
        DataSaver::instance->IsProgressSynchronized();
        break;
    default: break;
    }
}

void FacebookUIController::ExitWithLocalCopy() {
    show(exitButton, false);
    show(statusExitButton, false);
    DataSaver::instance->ChooseLocalSave();
}

void FacebookUIController::onVerdict(bool synchronized) {
    if (synchronized) {
        DataSaver::instance->ChooseLocalSave();
        log::info("Everything synchronized! Go on with your life.");
        return;
    }
    show(confirmationWindow, false);
    // The choice is the login screen's, also after a search from the settings.
    show(facebookLoginStatus, false);
    log::info("Stop right there you criminal scum!");
    ShowConflictWindow();
}

void FacebookUIController::ShowFacebookWindow() {
    const FacebookManager* facebook = FacebookManager::Instance();
    if (facebook && facebook->IsUserLogged()) return show(facebookLoginStatus, true);
    _initLogin = false;
    show(facebookLoginPanel, true);
}

void FacebookUIController::ShowConflictWindow() {
    show(loadingPanel, true);
    show(waiting, false);
    show(conflictWindow, true);
}

void FacebookUIController::ShowCompareWindow() {
    const DataSaver& player = *DataSaver::instance;
    show(conflictWindow, false);
    show(loadingPanel, true);
    setText(local.coins, std::to_string(static_cast<int>(player.coins)));
    setText(local.diamonds, std::to_string(static_cast<int>(player.diamonds)));
    setText(local.hearts, fmt::format("{}/{}", static_cast<int>(player.hearts), static_cast<int>(player.maxHearts)));
    setText(local.totalStars, std::to_string(DataSaver::GetAllStars(player.passedLevelsStars)));
    setText(local.equipment, std::to_string(player.GetBoughtEquipment() - 1));
    setText(local.maxProgress, std::to_string(player.GetMaxLevel()));
    if (player._cloudSave) {
        setText(cloud.coins, shortest(player.GetCloudCoins()));
        setText(cloud.diamonds, shortest(player.GetCloudDiamonds()));
        setText(cloud.hearts, shortest(player.GetCloudHearts()) + "/" + shortest(player.GetCloudMaxHearts()));
        setText(cloud.totalStars, std::to_string(player.GetCloudAllStars()));
        setText(cloud.equipment, std::to_string(player.GetCloudBoughtEquipment() - 1));
        setText(cloud.maxProgress, std::to_string(player.GetCloudMaxLevel()));
    }
    ShowCompare();
}

void FacebookUIController::ShowCompare() { show(comparePanel, true); }

void FacebookUIController::ShowConfirmationWindow(bool isCloudSave) {
    _isCloudSave = isCloudSave;
    setText(confirmationText, localized(isCloudSave ? "Sync.ConfirmCloud" : "Sync.ConfirmLocal"));
    show(confirmationWindow, true);
}

void FacebookUIController::AcceptConfirmation() {
    close(confirmationWindow);
    if (_isCloudSave) {
        DataSaver::instance->ChooseCloudSave();
    } else {
        DataSaver::instance->ChooseLocalSave();
    }
}

void FacebookUIController::CancelConfirmation() {
    close(confirmationWindow);
    ShowCompare();
}

void FacebookUIController::ShowApplyingChanges() {
    show(comparePanel, false);
    show(waiting, true);
    setText(initStatusText, localized("Loading.ApplyChanges"));
}

void FacebookUIController::ChangesApplied() {
    for (const Ref<Object>* window :
         {&conflictWindow, &comparePanel, &confirmationWindow, &timeOutWindow, &exitButton}) {
        show(*window, false);
    }
    show(loadingPanel, false);
    show(facebookLoginStatus, false);
    show(facebookLoginPanel, false);
    show(logButton, maySignIn());
    if (std::exchange(rewardAfterHandOver_, false)) ShowFacebookLoginReward();
}

void FacebookUIController::onLinked(bool firstTime) {
    _gift = firstTime;
    // An account that had the social account already may bring its own progress, which is settled first.
    if (firstTime) {
        ShowFacebookLoginReward();
    } else {
        rewardAfterHandOver_ = true;
    }
}

void FacebookUIController::ShowFacebookLoginReward() {
    if (_gift) {
        setText(description, localized("Login.GiftText"));
        setText(buttonText, localized("Button.Collect"));
    } else {
        setText(description, localized("Login.AlreadyRegistered") + "\n" + localized("Login.NoSecondReward"));
        setText(buttonText, localized("Button.Ok"));
    }
    show(fireballContainer, _gift);
    show(loginGift, true);
}

void FacebookUIController::GiveFacebookReward() {
    close(loginGift);
    if (!std::exchange(_gift, false) || !DataSaver::instance) return;
    DataSaver::instance->superShots += static_cast<float>(kLoginReward);
    DataSaver::instance->SaveData();
    // Or the shop's header would show the stock from before the gift.
    TopBarControl::UpdateTopBar(true);
}

void FacebookUIController::ShowTimeOutWindow() {
    show(loadingPanel, true);
    show(waiting, false);
    show(timeOutWindow, true);
}

void FacebookUIController::AcceptTimeOut() {
    close(timeOutWindow);
    DataSaver::instance->ContinueOffline();
}

} // namespace tc
