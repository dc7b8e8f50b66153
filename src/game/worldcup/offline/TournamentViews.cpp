// What the World Cup screen shows: the group tables, the knockout rounds and the bracket.
#include "engine/animation/Animation.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/core/Localization.h"
#include "game/home/ads/MacroAdsManager.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/offline/GroupStage.h"
#include "game/worldcup/offline/Pager.h"
#include "game/worldcup/offline/PanelNextMatch.h"
#include "game/worldcup/offline/TournamentController.h"

#include <fmt/core.h>

namespace tc {

namespace {

// Applied only when the ads are on, by ResizeBannerPhasePanel.
constexpr float kRowSpacingOverBanner = 4;
constexpr int kHighlightRepeats = 3;
constexpr float kHighlightInterval = 0.1F;
constexpr float kBracketCloseSeconds = 0.7F;
constexpr float kPulseScale = 1.2F;

DataMundial& cup() { return gameManager().dataMundial; }

// The prefix goes in front of the name read back from the label, so show has to run first. A key
// that is a multiple of kGroupSize is numbered 1.
void fillRow(const TournamentController::TableRow& row, const TeamInfo& team, Color color) {
    row.team.show(team.key, color);
    row.team.name->text = fmt::format("{}) {}", team.key % kGroupSize + 1, row.team.name->text);
    // The order here is the order of the columns, and a row needs a text for each figure, or at()
    // throws.
    const std::array figures{team.puntos, team.played(), team.partidosGanados, team.partidosEmpatados,
                             team.partidosPerdidos};
    for (std::size_t i = 0; i < figures.size(); ++i) row.figures.at(i)->text = std::to_string(figures.at(i));
}

// One second to grow to 1.2 and one to shrink back, over and over until bracketRoutine_ is
// stopped. An empty reference, as when the player is in no round reached so far, ends it before
// the first beat.
Routine AnimacionBanderaCuadro(Ref<Object> bandera) {
    while (bandera) {
        co_await tween(1, Ease::Linear, [bandera](float t) { bandera->setLocalScale(lerp(1, kPulseScale, t)); });
        co_await tween(1, Ease::Linear, [bandera](float t) { bandera->setLocalScale(lerp(kPulseScale, 1, t)); });
    }
}

} // namespace

// With CupPhase::None the groups, the rounds and the play button are all hidden.
void TournamentController::showOnly(CupPhase phase) {
    liguillaObj->setActive(phase == CupPhase::Groups);
    for (const CupPhase round : kKnockoutRounds) rounds.at(roundIndex(round)).root->setActive(round == phase);
    botonCuadro->setActive(isKnockout(phase));
    playButton->setActive(phase != CupPhase::None);

    // A close still waiting in DelayDesactivarCuadro must not fire later, and the flag has to
    // agree with the hidden bracket, or the next press would close what is not open.
    bracketRoutine_.stop();
    cuadroMostrado = false;
    cuadroObj->setActive(false);
    object().require<Animation>().play("soloPartidos");
}

// A knockout phase leaves through fillRound. Any other phase, None included, goes on to fill the
// group tables, even if showOnly has just hidden them.
void TournamentController::showCurrentPhase() {
    const CupPhase phase = cup().phase();
    showOnly(phase);
    for (const TeamLabel& label : playerLabels) label.show(cup().keyPlayer);
    if (isKnockout(phase)) return fillRound(phase);
    SetDataGroup();
    PonerScrollEnSuSitio();
}

// The standings are worked out before the rows are filled, since the rank decides the row: rank 1
// goes to row 0. Two teams with the same rank would land on the same row.
void TournamentController::SetDataGroup() {
    for (int index = 0; index < kGroupCount; ++index) {
        Group& group = cup().group(index);
        DeterminarClasificacion(group);
        for (const TeamInfo& team : group) {
            const Color color = team.key == cup().keyPlayer ? destacadoColor : kWhite;
            fillRow(tables.at(index).at(team.clasificacion - 1), team, color);
        }
    }
}

// The handler is called by hand, so the title and the panel match the page whether or not the jump
// reports a change.
void TournamentController::PonerScrollEnSuSitio() {
    scrollGrupos->jumpTo(groupOf(cup().keyPlayer));
    OnSliderGroupValueChange(scrollGrupos->page());
}

// Group 0 is shown as A and group 2 as C. The sum is an int, and without the c format it would
// print as a number.
void TournamentController::OnSliderGroupValueChange(int group) {
    grupoMundialText->text = fmt::format("{} {:c}", localized("Grupo.Text"), 'A' + group);
    panelNextMach->ActuPanel(group);
}

// Teams take the entries in the order of teamsOf, which must not hold more keys than the view has
// entries. The final needs neither the marker nor the tighter rows, so it stops early.
void TournamentController::fillRound(CupPhase round) {
    const RoundView& view = rounds.at(roundIndex(round));
    for (std::size_t entry = 0; const int key : cup().teamsOf(round)) view.entries.at(entry++).show(key);
    if (round == CupPhase::Final) return;

    ResizeBannerPhasePanel(round);
    IndicarQuienEsPlayer(round);
    startRoutine(DelayDestacador());
}

// The layout is arranged at once because fillRound places the marker by the rows' positions right
// afterwards.
void TournamentController::ResizeBannerPhasePanel(CupPhase round) {
    if (MacroAdsManager::NoAds()) return;
    auto& layout = *rounds.at(roundIndex(round)).root->getInChildren<LayoutGroup>();
    layout.spacing = kRowSpacingOverBanner;
    layout.arrange();
}

// A key that is not found gives an entry equal to the size, and the marker is hidden. Otherwise
// two neighbouring entries share a row, so entry 5 is marked at row 2, and only the height of the
// marker changes.
void TournamentController::IndicarQuienEsPlayer(CupPhase round) {
    const RoundView& view = rounds.at(roundIndex(round));
    const std::vector<int>& keys = cup().teamsOf(round);
    const auto entry = static_cast<std::size_t>(std::ranges::find(keys, cup().keyPlayer) - keys.begin());
    view.marker->setActive(entry < keys.size());
    if (entry == keys.size()) return;

    view.entries.at(entry).name->color = destacadoColor;
    Vec3 position = view.marker->position();
    position.y = view.rows.at(entry / 2)->position().y;
    view.marker->setPosition(position);
}

// The phase is read again after each wait, as the cup may have moved on meanwhile. The last pass
// comes about 0.3 seconds after the start.
Routine TournamentController::DelayDestacador() {
    // The rows may still move while their layout settles.
    for (int repeat = 0; repeat < kHighlightRepeats; ++repeat) {
        co_await seconds(kHighlightInterval);
        const CupPhase phase = cup().phase();
        if (isKnockout(phase) && phase != CupPhase::Final) IndicarQuienEsPlayer(phase);
    }
}

// Stopping the routine first matters when the bracket is reopened within 0.7 seconds of closing:
// the pending close would otherwise hide it again.
void TournamentController::ShowCuadroEliminatorias() {
    bracketRoutine_.stop();
    cuadroMostrado = !cuadroMostrado;
    if (cuadroMostrado) return openBracket();
    object().require<Animation>().play("transitionCuadro-Partidos");
    bracketRoutine_ = startRoutine(DelayDesactivarCuadro());
}

void TournamentController::openBracket() {
    cuadroObj->setActive(true);
    object().require<Animation>().play("transitionPartidos-Cuadro");

    Ref<Object> playersFlag;
    for (const CupPhase round : kKnockoutRounds) {
        const BracketColumn& column = columns.at(roundIndex(round));
        // The comparison needs CupPhase to list the rounds in the order they are played.
        const bool reached = isKnockout(cup().phase()) && round <= cup().phase();
        column.root->setActive(reached);
        if (!reached) continue;
        for (std::size_t slot = 0; const int key : cup().teamsOf(round)) {
            Image& flag = *column.flags.at(slot++);
            flag.sprite = gameManager().team(key).bandera;
            flag.brush.borderColor = key == cup().keyPlayer ? destacadoColor : kWhite;
            // A pulse stopped halfway leaves its flag enlarged, so the scale is put back before a
            // new one starts.
            flag.object().setLocalScale(1);
            // Later rounds overwrite earlier ones, so the flag that pulses is the one in the last
            // reached column that has the player.
            if (key == cup().keyPlayer) playersFlag = flag.object();
        }
    }
    bracketRoutine_ = startRoutine(AnimacionBanderaCuadro(playersFlag));
}

// The object stays active for the wait so that the closing transition can be seen.
Routine TournamentController::DelayDesactivarCuadro() {
    co_await seconds(kBracketCloseSeconds);
    cuadroObj->setActive(false);
}

} // namespace tc
