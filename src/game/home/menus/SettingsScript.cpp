/*
 * Shows and changes the player's settings: audio switches, language and sign-ins. Enabling the
 * page on the home screen reads the current sign-in states and then follows the managers' events
 * until it is disabled; both paths end in the same drawing method. The audio switches and the
 * language live in the shared DataSaver, so a click changes them there first and then redraws what
 * depends on them.
 */
#include "game/home/menus/SettingsScript.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/FacebookManager.h"
#include "game/backend/FacebookUIController.h"
#include "game/backend/GPGSManager.h"
#include "game/core/AudioDisabler.h"
#include "game/core/DataSaver.h"
#include "game/core/Localization.h"
#include "game/home/menus/AnimationCloser.h"
#include "game/home/menus/AutoLocalizingText.h"
#include "game/home/menus/TopBarControl.h"
#include "platform/Version.h"
#include "platform/device/Preferences.h"

namespace tc {

void SettingsScript::onEnable() {
    // The version text tells the home screen from the others. Without it the page has only the
    // audio switches, and nothing below applies.
    if (!versionText) return;
    FacebookManager::OnFacebookLogin.subscribe(*this, [this](bool connected) { OnFacebookLog(connected); });
    GPGSManager::onGPGSLogin.subscribe(*this, [this](bool connected) { OnGPGSLog(connected); });
    // The events only report later changes, so the present states are read here once.
    CheckFBStatus();
    CheckGPStatus();
    versionText->text = applicationVersion();
    const auto* const name = std::ranges::find(kLanguageNames, DataSaver::instance->GameLanguage);
    // The flags follow the order of kLanguageNames, so "French" takes flag 2. A name that is not
    // in the list leaves the picture as it is.
    if (name != kLanguageNames.end()) languageImg->sprite = flags.at(name - kLanguageNames.begin());
}

void SettingsScript::onDisable() {
    FacebookManager::OnFacebookLogin.unsubscribe(*this);
    GPGSManager::onGPGSLogin.unsubscribe(*this);
}

void SettingsScript::CheckFBStatus() const {
    // A missing manager counts as signed out.
    OnFacebookLog(FacebookManager::Instance() && FacebookManager::Instance()->IsUserLogged());
}

void SettingsScript::CheckGPStatus() const {
    OnGPGSLog(GPGSManager::Instance() && GPGSManager::Instance()->IsUserLogged());
}

void SettingsScript::SwitchFacebookLog() const {
    FacebookManager* facebook = FacebookManager::Instance();
    if (!facebook) return;
    if (facebook->IsUserLogged()) return facebook->FBLogOut();
    if (FacebookUIController* screen = FacebookUIController::inScene()) screen->ShowFacebookWindow();
}

void SettingsScript::SwitchGoogleLog() const {
    GPGSManager* games = GPGSManager::Instance();
    if (!games) return;
    if (games->IsUserLogged()) return games->LogOut();
    games->Login();
}

void SettingsScript::flip(std::size_t audioSwitch) const {
    DataSaver& player = *DataSaver::instance;
    // True means switched off, which is why showSwitches pairs it with the inactive picture.
    player.audioBools.at(audioSwitch) = !player.audioBools.at(audioSwitch);
    showSwitches();
    player.SaveData();
    AudioDisabler::CheckAgain();
}

void SettingsScript::showSwitches() const {
    const auto [musicOff, soundsOff] = DataSaver::instance->audioBools;
    MusicButton->sprite = musicOff ? Inactive : Active;
    SoundsButton->sprite = soundsOff ? Inactive : Active;
}

void SettingsScript::SelectLanguage(int language) const {
    // An index outside the list throws here, before anything is stored.
    const std::string name{kLanguageNames.at(language)};
    prefs().setString("CurrentLanguage", name);
    DataSaver::instance->GameLanguage = name;
    languageImg->sprite = flags.at(language);
    // Needs the new language in place, so it follows the assignment above.
    Relocalize();
    languagesWindow->require<AnimationCloser>().CloseWindow();
    pauseWindow->setActive(true);
}

void SettingsScript::Relocalize() {
    for (AutoLocalizingText* text : world().findAll<AutoLocalizingText>()) text->Localize();
    // The timer shows either a translated word or a time, so the bar has to rebuild it itself.
    if (TopBarControl::Instance) TopBarControl::Instance->UpdateTimeText();
}

void SettingsScript::showSignIn(const Ref<Image>& image, const Ref<Text>& status, bool connected) const {
    // A page without this button skips its text as well.
    if (!image) return;
    image->sprite = connected ? connectFB : dconnectFB;
    status->text = localized(connected ? "Facebook.Disconnect" : "Facebook.Connect");
}

} // namespace tc
