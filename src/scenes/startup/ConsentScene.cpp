/*
 * Builds the consent window and links its two buttons to a `GDPR` component, which sits on an
 * object of its own outside the canvas. The window's texts are localized once, while it is built,
 * and passed on as literal captions.
 */
#include "scenes/startup/ConsentScene.h"

#include "game/core/GDPR.h"
#include "game/core/Localization.h"
#include "game/home/menus/QuitScript.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

/// There is no player yet to localize a label by its key.
kit::Caption words(std::string_view key) { return kit::literal(localized(key)); }

// `name` serves twice: as the card's object name and as the end of its text key, so "Online" shows
// "Consent.Online".
void addPoint(Object& panel, int row, const std::string& name, std::string_view icon) {
    // Rows are 62 apart: row 0 lies at -108 and row 2 at -232. A fourth would come to -294, close
    // to the buttons.
    const float y = -108 - 62 * static_cast<float>(row);
    Object& card = kit::card(panel, name, place::band(1, y, 56, 14)).object();
    kit::icon(card, "Icon", icon, place::left({29, 0}, {36, 36}));
    kit::sentence(card, "Text", words("Consent." + name), place::fill(56, 4, 8, 4), 13).aligned(Align::Start);
}

} // namespace

// Created first, since the buttons below need it as the target of their clicks.
void buildConsent(World& world) {
    auto& consent = world.create("GDPR").add<GDPR>();
    Object& canvas = kit::canvas(world);
    canvas.add<QuitOnEscapeOrBack>();
    kit::backdrop(canvas);
    kit::logo(canvas, place::centre({0, 226}, {205, 110}));

    Object& window = addRect(canvas, "Consent", place::centre({0, -66}, {306, 400}));
    kit::playWhenShown(window, kit::popIn());
    kit::shadow(window, place::fill(), 18);
    Object& panel = kit::panel(window, "Panel", place::fill()).object();
    kit::ribbon(window, "Ribbon", words("Consent.Title"), place::top({0, -4}, {262, 48}), kit::kBlue);
    kit::sentence(panel, "Intro", words("Consent.Intro"), place::band(1, -53, 40, 18))
        .colored({kit::kMist, kit::kMist});
    addPoint(panel, 0, "Progress", "trophy");
    addPoint(panel, 1, "Online", "globe");
    addPoint(panel, 2, "Statistics", "chart");

    Button& policy =
        kit::button(panel, "Policy", words("Consent.Policy"), place::bottom({0, 108}, {210, 36}), kit::kBlue);
    kit::labelOf(policy).style.size = 13;
    policy.onClick(consent, &GDPR::OnLinkButton);
    Button& accept = kit::button(panel, "Accept", words("Consent.Accept"), place::bottom({0, 48}, {262, 58}));
    // Keeps the caption on one line.
    kit::labelOf(accept).style.wraps = false;
    accept.onClick(consent, &GDPR::OnAcceptButton);
}

} // namespace tc
