/*
 * Builds the hub from back to front: backdrop, dusk, camera flashes, logo, the three modes, the
 * row of shortcuts, a guard against touches and a cover that lifts. Each mode button calls its own
 * method of `MainMenuSelect`, which also receives the guard and the cover to work with. The
 * shortcut row is empty at first and is filled later through `Hub::addShortcut`; those buttons
 * still lie under the guard and the cover, since they join a row added before both.
 */
#include "scenes/home/Hub.h"

#include "engine/assets/Assets.h"
#include "game/home/menus/ClipHelpers.h"
#include "game/home/menus/Hints.h"
#include "game/home/menus/MainMenuSelect.h"
#include "game/home/menus/animacion_lucecita.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

struct Mode {
    const char* name;
    const char* icon;
    const char* title;
    kit::Caption detail;
    Gradient tone;
};

/// Cameras flash in the stands.
void addFlashes(Object& hub) {
    Object& stands = addRect(hub, "Stands", {{0, 0.5F}, {1, 0.86F}});
    // The remainder gives sizes of 10, 14 and 18 in turn, four flashes of each. All of them start
    // at the centre of the stands.
    for (int i = 0; i < 12; ++i) {
        const Vec2 size{10 + 4 * static_cast<float>(i % 3)};
        kit::picture(stands, "Flash", "Kit/sparkle", place::centre({}, size)).object().add<animacion_lucecita>();
    }
}

void addLogo(Object& hub) {
    Object& spot = addRect(hub, "Title", place::at({0.5F, 0.78F}, {}, {}));
    kit::rays(spot, place::centre({}, {400, 400}), Color::hex(0xFFF1B8, 0.3F));
    Object& logo = kit::logo(spot, place::centre({}, {262, 140}));
    // Float lasts 4 s and ends as it began, at scale 1 and after one full turn of the ball, so the
    // loop shows no seam.
    Animation& motion =
        kit::playWhenShown(logo, AnimationClip{"Float"}
                                     .scale({{0, 1}, {2, 1.035F, Ease::InOutSine}, {4, 1, Ease::InOutSine}})
                                     .on("Ball")
                                     .spin({{0, 0}, {4, -360}})
                                     .looping());
    // A tap on the title kicks its ball round, and then it floats on.
    constexpr float kKick = 0.7F;
    // The ball makes two full turns in 0.7 s and stops upright, where Float starts. The event at
    // the end is what starts Float again; without it the logo would stand still after a kick.
    motion.addClip(AnimationClip{"Kick"}
                       .scale({{0, 1}, {0.1F, 1.1F, Ease::OutQuad}, {0.45F, 1, Ease::OutBack}})
                       .event(kKick, guarded(motion, [&motion] { motion.play("Float"); }))
                       .on("Ball")
                       .spin({{0, 0}, {kKick, -720, Ease::OutCubic}}));
    Button& kick = kit::makeTappable(logo);
    kick.sound = assets::sound("Sound/shoot");
    // The string must match the clip's name above.
    kick.onClick(logo.add<AnimationPlay>(), &AnimationPlay::PlayAnim, std::string{"Kick"});
}

/// `row` counts from the top.
Button& addMode(Object& hub, const Mode& mode, float row) {
    // Rows 0, 1 and 2 lie at 34, -55 and -144. With a height of 80 that leaves 9 between them.
    Button& button = kit::blankButton(hub, mode.name, place::centre({0, 34 - row * 89}, {296, 80}), mode.tone, 18);
    Object& face = *button.face;
    kit::shape(face, "Medal", place::left({42, 0}, {62, 62}), {kit::kInk, kit::kPanel.top}, kit::kRound)
        .outlined(kWhite.withAlpha(0.9F), 2);
    kit::glow(face, place::left({42, 0}, {72, 72}), kit::kBlue.top.withAlpha(0.6F));
    kit::icon(face, "Icon", mode.icon, place::left({42, 0}, {46, 46}));
    kit::title(face, "Label", mode.title, place::fill(84, 30, 34, 9), 27).aligned(Align::Start).style.wraps = false;
    kit::sentence(face, "Detail", mode.detail, place::fill(85, 11, 30, 44), 13.5F).aligned(Align::Start).style.wraps =
        false;
    kit::icon(face, "Arrow", "next", place::right({-20, 0}, {22, 22}));
    return button;
}

void addModes(Object& hub, MainMenuSelect& select) {
    Button& career = addMode(hub, {"Career", "ball", "Modo.Clasico", kit::literal(), kit::kGreen}, 0);
    // The career's detail line is built empty and gets a component that writes it, found by the
    // name that `addMode` gives the line.
    Ref { career.face->find("Detail") } -> add<NextLevelCaption>();
    career.onClick(select, &MainMenuSelect::ModoClasico);
    addMode(hub, {"WorldCup", "trophy", "Modo.Mundial", "Modo.MundialText", kit::kBlue}, 1)
        .onClick(select, &MainMenuSelect::ModoMundial);
    addMode(hub, {"Online", "globe", "Modo.MundialOnline", "Modo.MundialOnlineText", kit::kRed}, 2)
        .onClick(select, &MainMenuSelect::ModoOnline);
}

} // namespace

Button& Hub::addShortcut(std::string name, std::string_view icon, const kit::Caption& caption, Gradient tone) const {
    Button& button = kit::iconButton(shortcuts, std::move(name), icon, place::centre({0, 6}, {58, 58}), tone, 14);
    // Buttons of 58 with a spacing of 32 stand 90 apart, so captions of 86 clear each other by 4.
    // Three shortcuts take 238 of the row's 320; a fourth would need 328.
    kit::title(button.object(), "Caption", caption, place::bottom({0, -10}, {86, 16}), 12).style.wraps = false;
    return button;
}

Hub addHub(Object& canvas) {
    Object& root = addRect(canvas, "Hub");
    root.add<CanvasGroup>();
    auto& select = root.add<MainMenuSelect>();
    // Catches touches that miss the buttons, so that they do not reach the map behind the hub.
    kit::backdrop(root).raycastTarget = true;
    kit::shape(root, "Dusk", place::fill(), {kit::kInk.withAlpha(0.2F), kit::kInk.withAlpha(0.5F)}).bleed =
        Bleed::Screen;
    addFlashes(root);
    addLogo(root);
    addModes(root, select);
    Object& shortcuts = addRect(root, "Shortcuts", place::centre({0, -240}, {320, 76}));
    shortcuts.add<LayoutGroup>(LayoutGroup::Flow::Row, 32);

    // Added after the buttons so that it covers them while it is active.
    select.touchGuard = catchTouches(addRect(root, "TouchGuard")).object();
    select.touchGuard->setActive(false);
    Image& cover = kit::shape(root, "Cover", place::fill(), kit::kWell);
    cover.bleed = Bleed::Screen;
    cover.raycastTarget = true;
    // The cover stays full until 0.1 s and has faded out by 0.5 s, each time it is shown.
    kit::playWhenShown(cover.object(), AnimationClip{"Lift"}.track({{0.1F, 1}, {0.5F, 0}}, setAlpha));
    select.panelNegro = cover.object();
    return {select, shortcuts};
}

} // namespace tc
