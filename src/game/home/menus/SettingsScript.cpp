#include "game/home/menus/SettingsScript.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
    if (!versionText) return;
    versionText->text = applicationVersion();
    const auto* const name = std::ranges::find(kLanguageNames, DataSaver::instance->GameLanguage);
    if (name != kLanguageNames.end()) languageImg->sprite = flags.at(name - kLanguageNames.begin());
}

void SettingsScript::flip(std::size_t audioSwitch) const {
    DataSaver& player = *DataSaver::instance;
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
    const std::string name{kLanguageNames.at(language)};
    prefs().setString("CurrentLanguage", name);
    DataSaver::instance->GameLanguage = name;
    languageImg->sprite = flags.at(language);
    Relocalize();
    languagesWindow->require<AnimationCloser>().CloseWindow();
    pauseWindow->setActive(true);
}

void SettingsScript::Relocalize() {
    for (AutoLocalizingText* text : world().findAll<AutoLocalizingText>()) text->Localize();
    if (TopBarControl::Instance) TopBarControl::Instance->UpdateTimeText();
}

void SettingsScript::showSignIn(const Ref<Image>& image, const Ref<Text>& status, bool connected) const {
    if (!image) return;
    image->sprite = connected ? connectFB : dconnectFB;
    status->text = localized(connected ? "Facebook.Disconnect" : "Facebook.Connect");
}

} // namespace tc
