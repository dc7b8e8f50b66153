/*
 * Puts together the hidden tournament panel: the round's matches and the bracket as two columns
 * that slide, a third column for the buttons, and the windows. TournamentController receives the
 * taps and holds the parts. The team picker and the venue card belong to it too, but hang
 * elsewhere: one on the canvas, the other in the loading screen.
 */
#include "scenes/worldcup/WorldCupPanel.h"

#include "game/core/LevelLoader.h"
#include "game/worldcup/StartSelectTeam.h"
#include "game/worldcup/offline/LoadingScreenStadiumInfo.h"
#include "game/worldcup/offline/TournamentController.h"
#include "scenes/worldcup/CupLook.h"
#include "scenes/worldcup/CupViews.h"
#include "scenes/worldcup/TeamPicker.h"

namespace tc {

namespace {

LoadingScreenStadiumInfo& addVenueCard(LevelLoader& loader) {
    // The loading screen must already have its child "Card", since the venue is built inside that.
    Object& card = addRect(*Ref{loader.LoadingScreen->find("Card")}, "Venue");
    card.setActive(false);
    kit::shadow(card, place::fill(), 20);
    kit::panel(card, "Frame", place::fill());

    auto& venue = loader.object().add<LoadingScreenStadiumInfo>();
    venue.card = card;
    venue.imagenEstadio = kit::picture(card, "Stadium", "", place::fill(7, 52, 7, 7));
    venue.imagenEstadio->fit = Image::Fit::Cover;
    venue.imagenEstadio->brush.radius = 14;
    venue.campo = kit::title(card, "City", kit::literal(), place::band(0, 36, 26, 12), 21).colored(kit::kGold);
    venue.fecha = kit::sentence(card, "Date", kit::literal(), place::band(0, 15, 18, 12), 13);
    return venue;
}

/// The round's view and the bracket lie side by side, and slide across together.
void addClips(Object& panel) {
    // At t = 0 the matches are in place and the bracket waits one column to the right. At t = 0.25
    // the matches are a quarter column to the left at 0.75 opacity, and the bracket is 0.75 to the
    // right at 0.25. Only x moves, and each view keeps its own y.
    const auto slide = [](Object& screen, float t) {
        for (const auto& [name, away] : {std::pair{"Partidos", -t}, std::pair{"Cuadro", 1 - t}}) {
            Object& view = *screen.find(name);
            setAnchoredPosition(view, {away * cupLook::kColumnWidth, rectOf(view).anchoredPosition().y});
            setAlpha(view, 1 - std::abs(away));
        }
        // The matches are switched off once they have slid out completely, and any t below 1
        // brings them back.
        screen.find("Partidos")->setActive(t < 1);
    };
    constexpr float kSeconds = 0.45F;
    kit::addClip(panel, AnimationClip{"soloPartidos"}.track({{0, 0}}, slide));
    kit::addClip(panel,
                 AnimationClip{"transitionPartidos-Cuadro"}.track({{0, 0}, {kSeconds, 1, Ease::OutCubic}}, slide));
    kit::addClip(panel,
                 AnimationClip{"transitionCuadro-Partidos"}.track({{0, 1}, {kSeconds, 0, Ease::OutCubic}}, slide));
}

void addButtons(Object& column, TournamentController& cup) {
    cupLook::backButton(column).onClick(cup, &TournamentController::Atras);
    cup.botonCuadro = kit::iconButton(column, "Bracket", "bracket", place::topRight({-27, -30}, {38, 41}), kit::kGold)
                          .onClick(cup, &TournamentController::ShowCuadroEliminatorias)
                          .object();
    cup.playButton = kit::labelledButton(column, "Play", "ball", "Button.Play", place::bottom({0, 32}, {196, 54}))
                         .onClick(cup, &TournamentController::PlayButton)
                         .object();
    kit::playWhenShown(*cup.playButton, kit::pulse());
}

} // namespace

TournamentController& addWorldCup(Object& canvas, const Economy& economy, LevelLoader& loader) {
    Object& panel = addRect(canvas, "PanelMundial");
    panel.setActive(false);
    auto& cup = panel.add<TournamentController>();
    cup.destacadoColor = cupLook::kHighlight;
    cup.loader = loader;
    cup.stadium = addVenueCard(loader);

    cupLook::background(panel);
    Object& matches = cupLook::column(panel, "Partidos");
    addGroupView(matches, cup);
    addRoundViews(matches, cup);
    addBracket(cupLook::column(panel, "Cuadro"), cup);
    // The buttons have a column of their own, which the clips do not touch, so they stay put while
    // the views slide.
    addButtons(cupLook::column(panel, "Buttons"), cup);
    addClips(panel);
    addCupWindows(panel, cup, economy);

    // Added to the canvas after the panel, so the picker lies over it. Each of the two then knows
    // the other.
    cup.panelSelectTeam = addTeamPicker(canvas, economy);
    cup.panelSelectTeam->tournamentControl = cup;
    return cup;
}

} // namespace tc
