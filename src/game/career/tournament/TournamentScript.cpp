/*
 * Draws the cup's bracket at the start and shows the present round: the entrants' initials, the
 * titles and the next rival. Phase moves the bracket one round on and redraws, and P1VSP2 reads
 * the round number to tell the final from earlier matches. Once the cup is finished, StartVictory
 * can show the reward.
 */
#include "game/career/tournament/TournamentScript.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Localization.h"
#include "platform/Settings.h"

namespace tc {

namespace {

/// By round.
constexpr std::array kTitles{"Tournament.Quarter", "Tournament.Semifinals", "Tournament.Final", "Tournament.Final"};
// Also indexed by round: while the quarter-finals are played, entry 0 names the semi-finals.
constexpr std::array kNextTitles{"Tournament.Semifinals", "Tournament.Final", "Tournament.Victory",
                                 "Tournament.Victory"};
constexpr Color kWinnerGold{1, 0.8F, 0, 1};

std::string initialOf(const std::string& name) {
    // In UTF-8 the bytes after a letter's first have the top bits 10, so a two-byte É stays whole
    // instead of being cut in half.
    const auto continuesLetter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    return name.empty() ? name
                        : std::string{name.begin(), std::find_if_not(name.begin() + 1, name.end(), continuesLetter)};
}

} // namespace

void TournamentScript::start() {
    bracket = drawBracket(Names, localized("Tournament.You"), rng());
    for (std::size_t slot = 0; slot < nameTexts.size(); ++slot) nameTexts[slot]->text = bracket.names[0].at(slot);
    nameTexts.at(bracket.playerSlot)->color = kWinnerGold;
    phaseContinueText->text = localized(kNextTitles[0]);
    showRound();
}

void TournamentScript::update() {
    if (settings().developer && Input::keyPressed("x")) Phase();
}

void TournamentScript::Phase() {
    if (bracket.finished()) return;
    // A player in slot 5 of the quarter-finals moves to slot 2 of the semi-finals, as 5 / 2 is 2,
    // and meets slot 3 there.
    bracket.advance(rng());
    showRound();
    // The panel that shows it has closed by then.
    after(1, [this] { phaseContinueText->text = localized(kNextTitles.at(bracket.round)); });
}

void TournamentScript::showRound() const {
    const std::vector<std::string>& names = bracket.names.at(bracket.round);
    for (int slot = 0; slot < std::ssize(names); ++slot) {
        Image& place = *lines.at(bracket.round).at(slot);
        place.sprite = slot == bracket.playerSlot ? playerSprite : rivalSprite;
        auto& initial = place.object().child(0).require<Text>();
        initial.text = initialOf(names[slot]);
        if (bracket.finished()) initial.color = kWinnerGold;
    }
    PhaseText->text = localized(kTitles.at(bracket.round));
    PlayText->text = localized(bracket.finished() ? "Tournament.Reward" : "Button.Play");
    // The finished round has a single name, so rival() would look for slot 1 and throw.
    if (bracket.finished()) return;
    EnemyName->text = bracket.rival();
    EnemyLetter->text = initialOf(bracket.rival());
}

void TournamentScript::StartVictory() const {
    if (bracket.finished()) RewardEffect->setActive(true);
}

} // namespace tc
