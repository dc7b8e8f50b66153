/*
 * Watches the score and the shot counter in update, allows touches only when the lesson is ready
 * for a kick, and moves on when the objective is met. The first EnableTutNEW call saves the
 * starting values and lifts the level's limits; until then update does nothing. NextPhase pauses
 * and calls TutorialScript's EnableTut, which calls back into EnableTutNEW. The last lesson, or a
 * skip, leads to End, which stops the checks.
 */
#include "game/career/tutorial/TutorialScriptNEW.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/LevelManager.h"
#include "game/career/tutorial/TutorialScript.h"
#include "game/core/DataSaver.h"
#include "game/core/Localization.h"
#include "game/home/ads/MacroAdsManager.h"
#include "game/home/menus/MainMenuSelect.h"
#include "game/shooting/ball/Shoot.h"
#include "game/shooting/judge/FadeOut.h"
#include "game/worldcup/GameManager.h"
#include "platform/analytics/Analytics.h"

namespace tc {

namespace {

constexpr int kEndlessShots = 999999;
constexpr int kEndlessPoints = 9999999;
/// The least that a marked area gives.
constexpr int kAreaPoints = 50;
constexpr float kPauseBetweenLessons = 0.6F;
constexpr Color kDisabled{0.5F, 0.5F, 0.5F};

} // namespace

void TutorialScriptNEW::awake() { MainMenuSelect::RuletinPopUpShown = false; }

const TutorialPhase& TutorialScriptNEW::lesson() const { return phases.at(oldTutorial->currPhase); }

void TutorialScriptNEW::begin() {
    MacroAdsManager::Instance->HideBanner();
    gameManager().juegoAbierto = false;
    oldTutorial = object().require<TutorialScript>();
    initialSuperShoots = static_cast<int>(DataSaver::instance->superShots);
    // Starting from the present count keeps the first update from taking it for a new shot.
    previousCurrentShoots = LevelManager::currShoots;
    LevelManager::Instance->maxShoots = kEndlessShots;
    LevelManager::Instance->Req.fill(kEndlessPoints);
    for (const auto& limit : levelLimits) limit->setActive(false);
}

void TutorialScriptNEW::EnableTutNEW() {
    if (!oldTutorial) begin();
    SkipTutorialButton->setActive(oldTutorial->currPhase != 0);
    if (!lesson().hasButtons && DataSaver::instance->completedLevels == 0) {
        for (const auto& image : ButtonsImage) image->color = kDisabled;
    }
    for (const auto& display : InterfacePoints) display->setActive(lesson().hasPoints);
    showMarkers(lesson().marcadoresPuntuacion);
    if (!lesson().tutorialText.empty()) {
        ExplicacionText->text = localized(lesson().tutorialText);
        Explicacion->setActive(true);
    }
    analytics().logEvent("step0" + std::to_string(oldTutorial->currPhase + 1));
}

void TutorialScriptNEW::showMarkers(bool shown) const {
    for (const auto& marker : MarcadoresPuntuacion) {
        auto& fade = marker->require<FadeOut>();
        // A fade already under way could go on lowering the alpha that is set to 1 below.
        fade.stopAllRoutines();
        fade.setEnabled(!shown);
        marker->require<MeshRenderer>().material().color.a = 1;
        marker->setActive(shown);
    }
}

void TutorialScriptNEW::update() {
    if (!oldTutorial || !LevelManager::Instance) return;
    // Runs even after the end, so that the fireball button gets hidden.
    if (lesson().hasSuperShoot) teachFireball();
    if (ended) return;
    // The exchange returns the count of the last frame and stores the new one, so NewShoot runs
    // once for a change.
    if (std::exchange(previousCurrentShoots, LevelManager::currShoots) != LevelManager::currShoots) NewShoot();

    // In a fireball lesson touch stays off until the fireball is armed, and the finger shows its
    // gesture just until then. In other lessons both this and hasSuperShoot are false, so the
    // comparison for the hint holds.
    const bool needsFireball = lesson().hasSuperShoot && !LevelManager::SuperShoot;
    const bool attending = Explicacion->activeSelf() || betweenLessons;
    Shoot::share->_enableTouch = !attending && !needsFireball;
    // The finger shows the gesture only while the player could copy it.
    const bool hints = !attending && !Shoot::share->IsShoot() && lesson().hasSuperShoot == needsFireball;
    // Acting on a difference keeps a running clip from starting over each frame.
    if (hints != oldTutorial->finger->activeSelf()) oldTutorial->showFinger(hints);

    if (!betweenLessons && objectiveReached()) startRoutine(NextPhase());
}

void TutorialScriptNEW::NewShoot() {
    betweenLessons = false;
    if (!lesson().tutorialText.empty()) Explicacion->setActive(true);
}

void TutorialScriptNEW::teachFireball() const {
    oldTutorial->superShoot->setActive(!ended);
    oldTutorial->superShoot->require<Button>().interactable = !LevelManager::SuperShoot && !Shoot::share->IsShoot();
    float& stock = DataSaver::instance->superShots;
    // Gives a spent fireball back: with 3 at the start, a stock of 2 is raised to 3 on the next
    // update.
    if (stock < static_cast<float>(initialSuperShoots)) stock += 1;
}

bool TutorialScriptNEW::objectiveReached() {
    // Points since the last check: a total going from 120 to 180 gives 60 and meets the area
    // objective of 50. The call itself moves previousPoints on, so a second one in the same frame
    // would see 0.
    const int scored = LevelManager::totalGoals - std::exchange(previousPoints, LevelManager::totalGoals);
    switch (lesson().objetivo) {
    case ObjetivosNewTuto::MeterGol: return LevelManager::totalGoals != 0;
    case ObjetivosNewTuto::Meter100Puntos: return scored >= kAreaPoints;
    case ObjetivosNewTuto::MeterFireBall: return scored != 0 && LevelManager::SuperShoot;
    case ObjetivosNewTuto::NoneOldTuto: break;
    }
    return false;
}

Routine TutorialScriptNEW::NextPhase() {
    const int next = oldTutorial->currPhase + 1;
    if (next == std::ssize(phases)) co_return End();
    // Both go to 0 together, or the next difference would be wrong; a total left over would also
    // meet a goal objective at once.
    LevelManager::totalGoals = previousPoints = 0;
    betweenLessons = true;
    co_await seconds(kPauseBetweenLessons);
    // The player may have skipped during the pause, and a lesson started now could bring the panel
    // back.
    if (!ended) oldTutorial->EnableTut(next);
}

void TutorialScriptNEW::End() {
    ended = true;
    Explicacion->setActive(false);
    SkipTutorialButton->setActive(false);
    oldTutorial->showFinger(false);
    // 300 points pass all three marks of 100, 150 and 200.
    LevelManager::totalGoals = 300;
    LevelManager::Instance->Req = {100, 150, 200};
}

void TutorialScriptNEW::OnSkipTutorialButton() {
    analytics().logEvent("skip_tutorial0" + std::to_string(oldTutorial->currPhase + 1));
    End();
    LevelManager::Instance->GameReset();
}

} // namespace tc
