// What a goal is worth, and who hears of it.
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/career/LevelManager.h"
#include "game/core/DataSaver.h"
#include "game/shooting/ball/BallDistance.h"
#include "game/shooting/ball/Shoot.h"
#include "game/shooting/camera/CameraShake.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/targets/circleScript.h"

namespace tc {

namespace {

using Mode = LevelManager::GameMode;

constexpr float kShakeSeconds = 0.25F;
constexpr int kGoalSpotPoints = 100;
constexpr int kGoalSpotMission = 10;
constexpr int kBullsEyeMission = 11;

bool careerPlay() { return !LevelManager::EsMundial() && !LevelManager::EsOnline(); }

// An online match turns to the board only while boardIsUp(), so the answer can change during a
// match.
bool boardPlay() {
    return LevelManager::LevelGameMode == Mode::Diana ||
           (LevelManager::EsOnline() && Shoot::share->mundialLMOnline->boardIsUp());
}

// The zone's own matrix places and sizes the box, so moving or scaling the object in the scene
// changes where a ball scores.
bool holds(const Object& zone, Vec3 ball) {
    return Bounds::around({}, Vec3{1}).transformed(zone.matrix()).contains(ball);
}

float multiplied(int base) { return LevelManager::multiplicador() * static_cast<float>(base); }
// The added 1 keeps the points whole when multiplicator is 0. With multiplicador() at 2 and
// multiplicator at 1, a base of 50 gives 50 * 2 * 2 = 200.
float withHoops(int base) { return multiplied(base) * static_cast<float>(circleScript::multiplicator + 1); }

int levelPoints(int base) { return static_cast<int>(withHoops(base)); }
// Truncates once, after the online factor. A product of 37.5 with a factor of 2 shows 75, while
// levelPoints() gives 37.
int shownPoints(int base) {
    return static_cast<int>(withHoops(base) * static_cast<float>(OnlineMatch::MultiplicadorOnline));
}

} // namespace

// In Palo none of the branches in goal() scores, so a goal there is recorded but adds no points;
// the frame has its own values in polePoints().
bool GoalDetermine::areasScore() {
    return !boardPlay() && LevelManager::LevelGameMode != Mode::GoalSpot && LevelManager::LevelGameMode != Mode::Palo;
}

// Three tiers: 25 for a goal outside the marked areas, 100 for either corner, and 50 for the top,
// left or right.
int GoalDetermine::basePoints(Area area) {
    if (area == Area::Normal) return 25;
    return isCorner(area) ? 100 : 50;
}

int GoalDetermine::polePoints(Area pole) { return static_cast<int>(multiplied(pole == Area::Top ? 100 : 50)); }

void GoalDetermine::goal(Vec3 ball) {
    _goalCheck = false;
    // Cleared before scoring, because scoreArea() writes it only when a zone holds the ball;
    // otherwise the last goal's area would carry over.
    GoalArea = Area::Normal;
    GoalSound->play();
    CameraShake::ShakeCamera(kShakeSeconds);
    ++MyStreak;
    if (LevelManager::Tournament) {
        TournamentFight->P1Shoot(true);
        shouldAdd = false;
    }
    // Comes after the streak has grown, so that the best streak includes this goal.
    recordGoal();

    if (areasScore()) {
        scoreArea(ball);
    } else if (boardPlay()) {
        scoreBoard(ball);
    } else if (LevelManager::LevelGameMode == Mode::GoalSpot) {
        scoreGoalSpot(ball);
    }
    // Raised once the points are in, so listeners receive the area that scoreArea() found. In
    // modes without areas they receive Normal.
    EventFinishShoot.raise(true, GoalArea);
    if (LevelManager::Instance) LevelManager::Instance->UpdateBar();
}

// A goal by the computer leaves the saved figures alone. The total grows in every mode, but the
// records and missions only in career play.
void GoalDetermine::recordGoal() const {
    if (!DataSaver::instance || computersKick_) return;
    DataSaver& player = *DataSaver::instance;
    ++player.totalGoals;
    if (!careerPlay()) return;
    player.bestGoalStreak = std::max(player.bestGoalStreak, MyStreak);
    player.maxDistGoal = std::max(player.maxDistGoal, BallDistance::balldistance);
    countMissions({1, 5, 13});
}

void GoalDetermine::scoreArea(Vec3 ball) {
    struct Zone {
        Area area;
        const Object& room;
        Object& effect;
        std::initializer_list<int> missions;
    };
    // The search stops at the first zone that holds the ball, so where two overlap the order here
    // decides which one counts.
    const Zone zones[] = {
        {Area::Top, *_areaTop, *_effectTop, {4}},
        {Area::Left, *_areaLeft, *_effectLeft, {2}},
        {Area::Right, *_areaRight, *_effectRight, {3}},
        {Area::CornerLeft, *_areaCornerLeft, *_effectCornerLeft, {7, 14}},
        {Area::CornerRight, *_areaCornerRight, *_effectCornerRight, {6, 14}},
    };
    const Zone* hit = std::ranges::find_if(zones, [ball](const Zone& zone) { return holds(zone.room, ball); });
    if (hit != std::end(zones)) {
        GoalArea = hit->area;
        hit->effect.setActive(true);
        if (isCorner(GoalArea) && careerPlay() && DataSaver::instance) ++DataSaver::instance->topCornerGoals;
        countCareerMissions(hit->missions);
    }

    // A goal outside the marked areas pays only when PointsOrGoals is set. The icon and sound
    // below appear either way.
    if (GoalArea != Area::Normal || LevelManager::PointsOrGoals) {
        const int base = basePoints(GoalArea);
        LevelManager::totalGoals += levelPoints(base);
        pointsText->text = "+" + std::to_string(shownPoints(base));
        // Both figures are passed because a Mundial match adds the one without the online factor,
        // and an online match the one with it.
        reportPoints(levelPoints(base), shownPoints(base));
    } else {
        // Where only the marked areas count, the burst cheers the goal without the points of an earlier one.
        pointsText->text.clear();
    }

    if (isCorner(GoalArea)) {
        setGoalSuccesIcon(ball, _centerBlue, Points100);
    } else if (GoalArea == Area::Normal) {
        setGoalSuccesIcon(ball, _centerYellow, Points25);
    } else {
        setGoalSuccesIcon(ball, _centerRed, Points50);
    }
}

void GoalDetermine::scoreBoard(Vec3 ball) {
    struct Ring {
        const Object& room;
        int base;
        const char* clip;
        const TexturePtr& icon;
        const AudioClipPtr& sound;
    };
    // Runs from the centre outwards. A ball that lies in several rooms takes the first, so another
    // order could pay a bullseye as an outer ring.
    const Ring rings[] = {
        {*_dianaCenter, 150, "Aro1", _centerRed, Points100},
        {*_dianaMiddle, 100, "Aro2", _centerDarkBlue, Points50},
        {*_dianaOutzone, 50, "Aro3", _centerBlue, Points25},
    };
    const Ring* hit = std::ranges::find_if(rings, [ball](const Ring& ring) { return holds(ring.room, ball); });
    // A ball outside the rings earns nothing, and the text, icon and clip stay as they were.
    if (hit == std::end(rings)) return;

    LevelManager::totalGoals += levelPoints(hit->base);
    pointsText->text = std::to_string(shownPoints(hit->base));
    setGoalSuccesIcon(ball, hit->icon, hit->sound);
    _dianaCenter->parent()->require<Animation>().play(hit->clip);
    if (hit == std::begin(rings)) countCareerMissions({kBullsEyeMission});
    if (LevelManager::EsOnline()) Shoot::share->mundialLMOnline->PuntosMarcados(shownPoints(hit->base));
}

void GoalDetermine::scoreGoalSpot(Vec3 ball) {
    LevelManager::totalGoals += static_cast<int>(multiplied(kGoalSpotPoints));
    pointsText->text = "+" + std::to_string(levelPoints(kGoalSpotPoints));
    setGoalSuccesIcon(ball, _centerBlue, Points100);
    countCareerMissions({kGoalSpotMission});
}

// In a Mundial match the side whose turn it is gets the points, the rival when turno is ia. In
// career play this does nothing.
void GoalDetermine::reportPoints(int points, int withStreak) const {
    if (LevelManager::EsMundial()) {
        OfflineMatch& match = *mundialLvlManager;
        (match.turno == OfflineMatch::turn::ia ? match.rivalPoints : match.playerPoints) += points;
        match.UpdateMarcador();
    } else if (LevelManager::EsOnline()) {
        Shoot::share->mundialLMOnline->PuntosMarcados(withStreak);
    }
}

void GoalDetermine::countCareerMissions(std::initializer_list<int> missions) const {
    if (careerPlay()) countMissions(missions);
}

// Adds at most one step a call, however many numbers are listed: with mission 14 current, {7, 14}
// counts once. The lists used for one goal share no number, so a goal never advances the mission
// twice.
void GoalDetermine::countMissions(std::initializer_list<int> missions) const {
    if (!DataSaver::instance || std::ranges::count(missions, DataSaver::instance->currMission) == 0) return;
    ++DataSaver::instance->currMissionCounter;
    if (MissionShowerr) MissionShowerr->UpdateText();
}

} // namespace tc
