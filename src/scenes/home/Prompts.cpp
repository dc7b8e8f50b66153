/*
 * Builds three windows of the home scene: the question before quitting, the request for a rating
 * and the promotion of other games. Each function lays out its window and connects the answers to
 * a script or to the start-up controller. Texts and pictures built empty here are left for those
 * scripts to fill.
 */
#include "scenes/home/Prompts.h"

#include "game/home/menus/HomeStartActionController.h"
#include "game/home/menus/Promotions.h"
#include "game/home/menus/QuitScript.h"
#include "platform/Settings.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

// Centres at -69 and 69 with a width of 130 leave 8 between the two buttons, and together they
// take 268 of a window 300 wide.
const Place kLeftChoice = place::bottom({-69, 40}, {130, 48});
const Place kRightChoice = place::bottom({69, 40}, {130, 48});

} // namespace

void addExitWindow(Object& parent) {
    const kit::Window window = kit::window(parent, "ExitWindow", "Exit.Title", {300, 236});
    // The script sits on the parent and not on the window, so it stays active while the window is
    // hidden.
    auto& script = parent.add<QuitScript>();
    script.AskingWindow = window.root;
    kit::glow(window.body, place::top({0, -74}, {130, 110}), kWhite.withAlpha(0.35F));
    kit::playWhenShown(kit::icon(window.body, "Hand", "wave", place::top({0, -74}, {66, 66})).object(), kit::wiggle());
    script.AskingText = kit::sentence(window.body, "Text", kit::literal(), place::band(1, -138, 44, 16), 17);
    kit::button(window.body, "Quit", "Exit.Quit", kLeftChoice, kit::kRed).onClick(script, &QuitScript::PlayerQuits);
    window.closeOn(kit::button(window.body, "Stay", "Exit.Stay", kRightChoice));
}

void addRatingWindow(Object& parent, HomeStartActionController& starter) {
    // Without a page to rate the game on there is no window, and `starter.rateWindow` stays unset.
    if (RateUsScript::gameUrl().empty()) return;
    const kit::Window window = kit::window(parent, "RateWindow", "Rate.Title", {300, 236}, kit::kGreen);
    starter.rateWindow = window.root;
    for (int i = 0; i < 5; ++i) {
        const auto across = static_cast<float>(i - 2);
        // The stars form an arch. The outer ones, with `across` at -2 and 2, lie at y -84 and
        // measure 46; the middle one lies at -68 and measures 56. `popIn` gets 0.2 for the
        // leftmost and 0.6 for the rightmost.
        const Place where = place::top({across * 50, -68 - across * across * 4}, Vec2{56 - std::abs(across) * 5});
        kit::playWhenShown(kit::icon(window.body, "Star", "star", where).object(),
                           kit::popIn("PopIn", 0.4F + across * 0.1F));
    }
    kit::sentence(window.body, "Text", "Rate.Text", place::band(1, -136, 46, 18), 16);
    Button& later = kit::button(window.body, "Later", "Rate.Later", kLeftChoice, kit::kBlue);
    Button& yes = kit::button(window.body, "Yes", "Rate.Yes", kRightChoice).onClick(RateUsScript::ClickedYes);
    // Either answer moves the start-up sequence on. Any further way to close this window must call
    // `NextPhase` too, or the sequence would wait here.
    for (Button* answer : {&later, &yes})
        window.closeOn(*answer).onClick(starter, &HomeStartActionController::NextPhase);
}

void addCrossPromotion(Object& parent) {
    Object& holder = addRect(parent, "CrossPromo");
    auto& script = holder.add<CrossPromoScript>();
    script.games = {{"Buzzer Hoops", assets::texture("Icons/basketball"), settings().hoopsGamePage},
                    {"Last Lap", assets::texture("Icons/racing-car"), settings().racingGamePage}};

    const kit::Window window = kit::window(holder, "Window", "Promo.Title", {290, 318});
    Image& poster = kit::shape(window.body, "Poster", place::band(1, -124, 164, 18),
                               {Color::hex(0xA864FF), Color::hex(0x4520A8)}, 14);
    // The mask cuts the rays, 260 across, to the poster, which is only 164 high.
    poster.outlined(kWhite.withAlpha(0.55F), 1.6F).object().add<RectMask>();
    kit::rays(poster.object(), place::centre({0, 16}, {260, 260}), kWhite.withAlpha(0.6F));
    script.gameImage = kit::picture(poster.object(), "Picture", "", place::centre({0, 18}, {96, 96}));
    script.gameName =
        kit::title(poster.object(), "Name", kit::literal(), place::band(0, 28, 40, 8), 30).colored(kit::kGold);
    kit::sentence(window.body, "Text", "Promo.Text", place::band(1, -226, 24, 16), 14);
    kit::button(window.body, "Play", "Button.Play", place::bottom({0, 42}, {170, 52}))
        .onClick(script, &CrossPromoScript::OnClickPlay);
    // Closing goes through the script and not through the window's own close button, so the script
    // learns of a refusal.
    kit::closeButton(window.body, place::topRight({-8, -6}, {35, 39})).onClick(script, &CrossPromoScript::OnClickQuit);
}

} // namespace tc
