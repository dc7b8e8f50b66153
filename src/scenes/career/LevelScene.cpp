/*
 * Assembles the career level from the pitch, the top bar, the level manager and the windows, then
 * joins them with events. Building order matters, because later parts take references to earlier
 * ones and because windows added later lie over those before. The end of play reaches the result
 * window by two routes, the level's own event and a refused offer to continue. A separate function
 * touches the career's tables and discards what they return.
 */
#include "scenes/career/LevelScene.h"

#include "engine/audio/AudioSource.h"
#include "game/career/Cups.h"
#include "game/career/Missions.h"
#include "game/career/challenge/ChallengeLevelSetter.h"
#include "game/career/level/AfterGameScript.h"
#include "game/career/level/ContinueTimer.h"
#include "game/career/level/DebugLevelSource.h"
#include "game/career/tutorial/TutorialPhases.h"
#include "game/core/Localization.h"
#include "game/home/economy/Ruleta.h"
#include "game/shooting/ball/ShootAI.h"
#include "scenes/career/LevelHud.h"
#include "scenes/career/LevelParts.h"
#include "scenes/home/DailyWheel.h"
#include "scenes/home/Economy.h"
#include "scenes/kit/Kit.h"
#include "scenes/pitch/Pitch.h"
#include "scenes/startup/LoadingScreen.h"

namespace tc {

namespace {

void addDebugLevel(World& world) {
    auto& source = world.create("DebugLevelData").add<DebugLevelSource>();
    source.debugLevelData = levelTable().levels.at(0);
}

/// Tells the player how near the next star is.
void showWhatIsAtStake(ContinueTimer& offer, const LevelManager& level) {
    // Finds the sentence by its path, so the names "Panel" and "Text" in the offer's window must
    // stay as they are.
    const Ref<Object> label = offer.object().find("Panel/Text");
    auto& line = label->require<Text>();
    offer.onOffered.subscribe(level, [&line, &level] {
        // If the next star needs 8 and `totalGoals` is 5, the line says 3. The `min` keeps the
        // index on the last star once `trophyInt` has reached `kMaxStars`.
        const int missing = level.Req.at(std::min(level.trophyInt, kMaxStars - 1)) - LevelManager::totalGoals;
        line.text = localized("Continue.NextStar", std::to_string(missing));
    });
}

} // namespace

void buildLevel(World& world) {
    const Pitch pitch = buildPitch(world);
    const Economy economy = addEconomy(world);
    addDebugLevel(world);
    LevelLoader& loader = addLoadingScreen(world);
    LevelManager& level = addLevelManager(world.create("LevelManager"), pitch, loader);
    level.finalWhistle = level.object().add<AudioSource>(assets::sound("Sound/whistle"));

    const LevelStage stage{kit::canvas(world), level, pitch, economy};
    // Braced values are evaluated from left to right, so the score bar exists before the fireball
    // button. `addTutorial` needs both.
    level.ToDisableOnTournament = {addScoreBar(stage), addFireballButton(stage.canvas, level, pitch, economy).object()};
    addMissionLabel(stage);
    addTutorial(stage);

    ContinueTimer& offer = addContinueOffer(stage.canvas, economy);
    AfterGameScript& result = addResultWindow(stage);
    addTournament(stage, result);
    // The tournament was added after the result window and would cover it without this.
    result.object().bringToFront();
    addPauseWindow(stage.canvas, level, economy);

    RuletaLevel& wheel = addDailyWheel(stage.canvas, pitch, economy, loader);
    // The daily wheel hides the same controls as a tournament does, so a control added to that
    // list is covered here too.
    for (const auto& control : level.ToDisableOnTournament) wheel.ToDeactivate.push_back(control);
    // Its pause window leads out at the price of hearts; the wheel's own exit is free.
    wheel.ToDeactivate.push_back(economy.bar.settingsButton.object());

    level.continueWindow = offer.object();
    showWhatIsAtStake(offer, level);
    // `addContinueOffer` has already bound the hiding of the offer to this button. These handlers
    // add the level's reaction to the refusal and then the result.
    offer.NoButt->onClick(level, &LevelManager::ClickOnNo).onClick(result, &AfterGameScript::OpenWindow);
    level.AfterGame2.subscribe(result, &AfterGameScript::OpenWindow);
}

void checkCareerContent() {
    levelTable();
    cupTable();
    missionTable();
    tutorialPhases();
    challengeTable();
}

} // namespace tc
