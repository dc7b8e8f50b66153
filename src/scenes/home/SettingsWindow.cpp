/*
 * Lays out the settings window, its list of languages and the pair of audio switches, and hands
 * their parts to one SettingsScript that answers most of the taps. The audio switches create that
 * script, so they are built before the lines that need it. The settings and the languages are
 * sibling windows that take turns: opening one hides the other. Used alone, addAudioSwitches
 * leaves the script's windows, flags and account parts unset.
 */
#include "scenes/home/SettingsWindow.h"

#include "engine/scene/Scenes.h"
#include "game/backend/FacebookManager.h"
#include "game/home/menus/SettingsScript.h"
#include "platform/Settings.h"
#include "scenes/home/FriendsWindow.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

struct Language {
    // Shown as it stands and not translated, so that players can find their language whatever the
    // current one is.
    const char* ownName;
    const char* flag;
};

/// In the order of `SettingsScript::Languages`.
constexpr std::array<Language, 6> kLanguages{{{"English", "Flags/england"},
                                              {"Español", "Flags/es"},
                                              {"Français", "Flags/fr"},
                                              {"Deutsch", "Flags/de"},
                                              {"Português", "Flags/pt"},
                                              {"Italiano", "Flags/it"}}};

/// A line of the settings, which is a button all over. It leaves its right end free.
Button& addLine(Object& parent, const std::string& name, std::string_view icon, const Place& where) {
    Object& line = kit::card(parent, name, where).object();
    kit::icon(line, "Icon", icon, place::left({24, 0}, {27, 27}));
    // The name is also the end of the text's key: "Music" shows "Settings.Music". The margin of 72
    // on the right clears the switch, which is 56 wide, centred 38 from the edge, and so reaches
    // 66 inwards.
    kit::title(line, "Label", "Settings." + name, place::fill(46, 4, 72, 4), 17).aligned(Align::Start);
    return kit::makeTappable(line);
}

Image& addSwitch(const Button& line) {
    return kit::picture(line.object(), "Switch", "", place::right({-38, 0}, {56, 30}));
}

/// Says what a tap on the line would do.
Text& addStatus(const Button& line) {
    // Spans 69 to 139 from the right edge, just beside the switch.
    return kit::sentence(line.object(), "Status", kit::literal(), place::right({-104, 0}, {70, 20}), 11)
        .aligned(Align::End)
        .colored(kit::kMist);
}

Image& addFlag(Object& parent, std::string_view path, const Place& where) {
    Image& flag = kit::picture(parent, "Flag", path, where).outlined(kWhite, 1.5F);
    // Stretched, so that flags of different proportions all fill the same box.
    flag.fit = Image::Fit::Stretch;
    flag.brush.radius = 4;
    return flag;
}

// Needs script.pauseWindow to be set already, as the close button dereferences it.
Object& addLanguagesWindow(Object& parent, SettingsScript& script) {
    const kit::Window window = kit::window(parent, "Languages", "Settings.Language", {300, 238});
    for (int i = 0; i < std::ssize(kLanguages); ++i) {
        const Language& language = kLanguages.at(i);
        // Two columns, with a whole-number division for the row: i = 3 gives the right column of
        // the second row, {70, -130}.
        const Vec2 position{i % 2 == 0 ? -70 : 70, -70 - 60 * (i / 2)};
        Button& button = kit::blankButton(window.body, std::string{SettingsScript::kLanguageNames.at(i)},
                                          place::top(position, {134, 52}), kit::kBlue);
        // The script keeps the flag's texture, not the image, under the same index that the tap
        // passes to SelectLanguage. This order therefore has to match in both lists.
        script.flags.at(i) = addFlag(*button.face, language.flag, place::left({25, 0}, {33, 24})).sprite;
        kit::title(*button.face, "Label", kit::literal(language.ownName), place::fill(45, 2, 4, 2), 14.5F);
        button.onClick(script, &SettingsScript::SelectLanguage, i);
    }
    window.addCloseButton().onClick(*script.pauseWindow, &Object::setActive, true);
    return window.root;
}

} // namespace

SettingsScript& addAudioSwitches(Object& parent, const Place& where) {
    Object& root = addRect(parent, "Audio", where);
    auto& script = root.add<SettingsScript>();
    script.Active = assets::texture("Home/switch-on");
    script.Inactive = assets::texture("Home/switch-off");
    // Each line takes half the height less 3, and the nudge pushes it 1.5 away from the middle. In
    // a place 96 high that makes two lines of 45 with a gap of 6, the same spacing of 51 that the
    // settings window uses for its other lines.
    const auto half = [](float from, float nudge) { return Place{{0, from}, {1, from + 0.5F}, {0, nudge}, {0, -3}}; };
    script.MusicButton =
        addSwitch(addLine(root, "Music", "music", half(0.5F, 1.5F)).onClick(script, &SettingsScript::MusicClick));
    script.SoundsButton =
        addSwitch(addLine(root, "Sounds", "speaker", half(0, -1.5F)).onClick(script, &SettingsScript::SoundsClick));
    return script;
}

Object& addSettingsWindow(Object& parent) {
    const kit::Window window = kit::window(parent, "SettingsWindow", "Settings.Title", {300, 436});
    window.addCloseButton();
    SettingsScript& script = addAudioSwitches(window.body, place::band(1, -90, 96, 16));
    // Set before the languages window is built, which reads it.
    script.pauseWindow = window.root;
    // Goes on parent and not inside the settings window, since hiding the settings would hide it
    // as well.
    script.languagesWindow = addLanguagesWindow(parent, script);

    Button& language = addLine(window.body, "Language", "globe", place::band(1, -166.5F, 45, 16));
    script.languageImg = addFlag(language.object(), "", place::right({-38, 0}, {40, 28}));
    // Two handlers on one button: the first hides the settings, the second shows the languages.
    language.onClick(window.root, &Object::setActive, false).onClick(*script.languagesWindow, &Object::setActive, true);

    script.connectFB = assets::texture("Home/switch-on");
    script.dconnectFB = assets::texture("Home/switch-off");
    Button& account = addLine(window.body, "Account", "cloud", place::band(1, -217.5F, 45, 16));
    script.facebookButtonImg = addSwitch(account.onClick(script, &SettingsScript::SwitchFacebookLog));
    script.fbStatus = addStatus(account);
    Button& games = addLine(window.body, "Games", "trophy", place::band(1, -268.5F, 45, 16));
    script.gpgsButtonImg = addSwitch(games.onClick(script, &SettingsScript::SwitchGoogleLog));
    script.gpStatus = addStatus(games);
    addLine(window.body, "Share", "megaphone", place::band(1, -319.5F, 45, 16)).onClick(&FacebookManager::AppShare);
    addFriendsWindow(parent, addLine(window.body, "Friends", "friends", place::band(1, -370.5F, 45, 16)), window.root);

    if (settings().developer) {
        // Placed below the body's lower edge, so that the other lines keep their places whether it
        // is there or not.
        kit::button(window.body, "Testing", kit::literal("Test benches"), place::bottom({0, -30}, {180, 40}),
                    kit::kGold)
            .onClick([] { scenes().load("Testing"); });
    }

    script.versionText =
        kit::sentence(window.body, "Version", kit::literal(), place::band(0, 20, 18), 12).colored(kit::kMist);
    return window.root;
}

} // namespace tc
