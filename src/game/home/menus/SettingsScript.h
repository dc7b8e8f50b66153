// The settings: the two audio switches, and on the home screen also the language and the sign-in buttons.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

#include <array>

namespace tc {

class AutoLocalizingText;
class Image;
class Text;

class SettingsScript final : public Component {
public:
    enum Languages { English, Spanish, French, German, Portuguese, Italian };
    static constexpr std::array<std::string_view, 6> kLanguageNames{"English", "Spanish",    "French",
                                                                    "German",  "Portuguese", "Italian"};

    /// The pictures of the two switches.
    Ref<Image> MusicButton;
    Ref<Image> SoundsButton;
    TexturePtr Active;
    TexturePtr Inactive;

    // Only the home screen has these.

    Ref<Text> versionText;
    Ref<Image> languageImg;
    std::array<TexturePtr, kLanguageNames.size()> flags;
    /// The settings page and the list of languages.
    Ref<Object> pauseWindow;
    Ref<Object> languagesWindow;

    Ref<Image> facebookButtonImg;
    Ref<Image> gpgsButtonImg;
    Ref<Text> fbStatus;
    Ref<Text> gpStatus;
    /// Signed in, and signed out.
    TexturePtr connectFB;
    TexturePtr dconnectFB;

    void MusicClick() const { flip(0); }
    void SoundsClick() const { flip(1); }

    void SelectLanguage(int language) const;
    /// Every text of the scene that is a key of the localization table.
    static void Relocalize();

    /// Signs out, or opens the sign-in.
    void SwitchFacebookLog() const;
    void SwitchGoogleLog() const;
    void CheckFBStatus() const;
    void CheckGPStatus() const;
    void OnFacebookLog(bool connected) const { showSignIn(facebookButtonImg, fbStatus, connected); }
    void OnGPGSLog(bool connected) const { showSignIn(gpgsButtonImg, gpStatus, connected); }

private:
    void onEnable() override;
    void onDisable() override;
    void start() override { showSwitches(); }

    void flip(std::size_t audioSwitch) const;
    void showSwitches() const;
    void showSignIn(const Ref<Image>& image, const Ref<Text>& status, bool connected) const;
};

} // namespace tc
