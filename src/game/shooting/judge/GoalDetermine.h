// The referee. Every kick arms it, and it ends the kick with one verdict; on a goal it finds the part of the goal
// that was hit, awards the points and tells whichever match is running.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "game/shooting/Modes.h"
#include "game/shooting/judge/Area.h"
#include "game/shooting/judge/ShotWatch.h"

namespace tc {

class AudioSource;
class Text;

class GoalDetermine final : public Component {
public:
    inline static Ref<GoalDetermine> share;
    inline static GoalEvent EventFinishShoot;

    /// Not in the modes that score by the board, the frame or the steel wall.
    static bool areasScore();
    /// What a goal in an area is worth, before any multiplier.
    static int basePoints(Area area);
    /// What a hit on the bar (`Top`) or a post earns in the post mode.
    static int polePoints(Area pole);

    /// Markers that bound the goal. The left and the lower one carry the sounds of a post hit and of a ball gone out.
    Ref<Object> _pointLeft, _pointRight, _pointUp, _pointDown, _pointBack;
    /// Each of the areas and rings is a one-metre cube, scaled and moved by its object.
    Ref<Object> _areaTop, _areaCornerLeft, _areaCornerRight, _areaLeft, _areaRight;
    /// The centre's parent carries the board's clips.
    Ref<Object> _dianaCenter, _dianaMiddle, _dianaOutzone;
    /// Shown on a goal in their area; they hide themselves.
    Ref<Object> _effectTop, _effectLeft, _effectCornerLeft, _effectCornerRight, _effectRight;
    Ref<Object> _poleLeft, _poleRight;

    /// The points' pop-up: it has the clip, and the icon's renderer is the first below it.
    Ref<Object> _prefabGoalSuccess;
    Ref<Text> pointsText;
    TexturePtr _centerBlue, _centerYellow, _centerRed, _centerDarkBlue;
    Ref<AudioSource> GoalSound, PointsSound;
    AudioClipPtr Points25, Points50, Points100;

    // Whichever of these the scene has.
    Ref<ShootOut> TournamentFight;
    Ref<MissionDisplay> MissionShowerr;
    Ref<OfflineMatch> mundialLvlManager;

    /// Of the present or the last shot.
    Area GoalArea = Area::None;
    /// Goals in a row.
    int MyStreak = 0;

    /// Books the finished shot, and makes ready for the next.
    void reset();
    /// The ball has touched the bar (`Top`) or a post.
    void hitPole(Area poleArea);

    // For the pop-up's clip.
    void complete1();
    void animationFinished() const;

private:
    void awake() override;
    void onEnable() override;
    void update() override;

    void eventShoot();
    Bounds goalRoom() const;
    void miss(bool pastTheLine);

    void goal(Vec3 ball);
    void recordGoal() const;
    void scoreArea(Vec3 ball);
    void scoreBoard(Vec3 ball);
    void scoreGoalSpot(Vec3 ball);
    void reportPoints(int points, int withStreak) const;
    void countMissions(std::initializer_list<int> missions) const;
    void countCareerMissions(std::initializer_list<int> missions) const;

    void setGoalSuccesIcon(Vec3 position, const TexturePtr& icon, const AudioClipPtr& sound);
    void onUpdateColor(float alpha) const;

    ShotWatch watch_;
    bool _goalCheck = false;
    /// The last kick was the computer's, and counts for none of the player's statistics and missions.
    bool computersKick_ = false;
    bool wentOut_ = false;
    /// The shoot-out has yet to hear of this shot.
    bool shouldAdd = true;
    RoutineHandle iconFade_;
};

} // namespace tc
