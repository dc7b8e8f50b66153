/*
 * Follows a kick from eventShoot to its verdict: while _goalCheck is set, update hands the ball
 * and the goal's bounds to watch_ and turns the answer into a goal, a sound or a miss. GoalArea
 * and shouldAdd carry the outcome on to reset(), which books the streak, the shoot-out and the
 * recent shots and then sets both back for the next kick.
 */
#include "game/shooting/judge/GoalDetermine.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Tween.h"
#include "game/career/LevelManager.h"
#include "game/core/DataSaver.h"
#include "game/shooting/ball/ShootAI.h"
#include "platform/device/Device.h"

namespace tc {

namespace {

constexpr int kBallOutMission = 12;
constexpr float kIconFadeSeconds = 0.5F;

/// How a shot counts towards the player's skill.
int shotCode(Area area) {
    if (isCorner(area)) return 3;
    if (area == Area::Top || area == Area::Left || area == Area::Right) return 2;
    return area == Area::Normal ? 1 : 0;
}

} // namespace

void GoalDetermine::awake() {
    share = this;
    _prefabGoalSuccess->setActive(false);
}

void GoalDetermine::onEnable() {
    Shoot::EventShoot.subscribe(whileEnabled(), [this] { eventShoot(); });
}

void GoalDetermine::eventShoot() {
    watch_ = ShotWatch{Shoot::share->_ball->object().position()};
    _goalCheck = true;
    wentOut_ = false;
    // Fixed at the kick, so the later bookkeeping goes by who took it even if the turn has passed
    // on.
    computersKick_ = mundialLvlManager && mundialLvlManager->turno == OfflineMatch::turn::ia;
}

Bounds GoalDetermine::goalRoom() const {
    // The floor of the room is 0, not the lower marker's height; that marker gives only the front
    // z.
    return {{_pointLeft->position().x, 0, _pointDown->position().z},
            {_pointRight->position().x, _pointUp->position().y, _pointBack->position().z}};
}

void GoalDetermine::update() {
    if (!_goalCheck) return;
    // A caught ball is saved, wherever the keeper's hand takes it and however soon he hands it back.
    if (ShootAI::shareAI && ShootAI::shareAI->heldByKeeper()) return miss(false);

    const RigidBody& body = *Shoot::share->_ball;
    const Vec3 ball = body.object().position();
    switch (watch_.look(goalRoom(), ball, body.velocity, Time::delta())) {
    case ShotWatch::Sight::Flying: break;
    case ShotWatch::Sight::Goal: goal(ball); break;
    case ShotWatch::Sight::Out:
        // Out is not yet a verdict and may be seen in several frames, so the sound plays once and
        // the watch goes on.
        if (!std::exchange(wentOut_, true)) _pointDown->require<AudioSource>().play();
        break;
    case ShotWatch::Sight::MissedOut: miss(true); break;
    case ShotWatch::Sight::MissedShort: miss(false); break;
    }
}

void GoalDetermine::miss(bool pastTheLine) {
    // Lowered before the event, so the kick is already closed when the listeners run.
    _goalCheck = false;
    EventFinishShoot.raise(false, Area::None);
    if (!pastTheLine) return;
    GoalArea = Area::None;
    if (!computersKick_) countMissions({kBallOutMission});
}

void GoalDetermine::hitPole(Area poleArea) {
    device().vibrate();
    _pointLeft->require<AudioSource>().play();
    _pointDown->require<AudioSource>().play();
    if (DataSaver::instance && !computersKick_) ++DataSaver::instance->poleHits;
    // A hit after the verdict still sounds and can count in poleHits, but earns no points.
    if (!_goalCheck || LevelManager::LevelGameMode != LevelManager::GameMode::Palo) return;

    LevelManager::totalGoals += polePoints(poleArea);
    if (LevelManager::Instance) LevelManager::Instance->UpdateBar();
}

void GoalDetermine::reset() {
    _goalCheck = false;
    _dianaCenter->parent()->require<Animation>().play("AroInit");
    // If shouldAdd is still true, the shoot-out has not heard of this shot, so it is told of a
    // miss.
    if (LevelManager::Tournament && shouldAdd) TournamentFight->P1Shoot(false);

    if (GoalArea == Area::None) MyStreak = 0;
    if (DataSaver::instance && !computersKick_) {
        auto& lastShots = DataSaver::instance->lastGoalPoints;
        // Adding first and then dropping the oldest keeps the length: 0, 1, 2 and a corner give 1,
        // 2, 3.
        lastShots.push_back(shotCode(GoalArea));
        lastShots.erase(lastShots.begin());
    }
    // Cleared only here, since the streak and the shot code above read it.
    GoalArea = Area::None;
    shouldAdd = true;
}

void GoalDetermine::setGoalSuccesIcon(Vec3 position, const TexturePtr& icon, const AudioClipPtr& sound) {
    Object& popUp = *_prefabGoalSuccess;
    popUp.setActive(true);
    popUp.require<Animation>().play();
    popUp.setPosition({position.x, position.y, popUp.position().z});

    // A fade still running from the last pop-up would go on lowering the new one's alpha.
    iconFade_.stop();
    onUpdateColor(1);
    popUp.getInChildren<MeshRenderer>()->material().texture = icon;
    PointsSound->clip = sound;
    PointsSound->play();
}

void GoalDetermine::onUpdateColor(float alpha) const {
    _prefabGoalSuccess->getInChildren<MeshRenderer>()->material().color.a = alpha;
}

void GoalDetermine::complete1() {
    iconFade_ = startRoutine(tween(kIconFadeSeconds, Ease::OutCubic, [this](float t) { onUpdateColor(1 - t); }));
}

void GoalDetermine::animationFinished() const { _prefabGoalSuccess->setActive(false); }

} // namespace tc
