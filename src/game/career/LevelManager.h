// The level being played. Its static members are the state that the whole pitch shares: they outlive the scene,
// and hold until the next level's controller sets them.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <array>
#include <string>

namespace tc {

class Animator;
class AudioSource;
class DianaScript;
class GoalSpotMode;
class LevelLoader;
class ScoreBar;
class Text;
class Texture;
class TutorialScript;
struct LevelSettings;
struct Material;

/// From the first star to the third.
using StarValues = std::array<int, 3>;

class LevelManager final : public Component {
public:
    enum class GameMode { FreeKick, Penalti, Palo, Diana, BoxTakeDown, Circles, GoalSpot, Challenge };

    static constexpr int kOutOfReach = 99999;

    inline static Ref<LevelManager> Instance;
    /// 0 is the training level.
    inline static int LevelInt = 0;
    inline static GameMode LevelGameMode = GameMode::FreeKick;
    /// Shots left, or seconds when `Timer` is set.
    inline static float currShoots = 0;
    /// A kick has been prepared, and the level has yet to set the field for it.
    inline static bool shouldreset = false;
    /// The level counts points, not goals.
    inline static bool PointsOrGoals = true;
    inline static bool Timer = true;
    inline static bool Tournament = false;
    /// The level's points.
    inline static int totalGoals = 0;
    /// A fireball is armed.
    inline static bool SuperShoot = false;
    inline static float ballMultiplicator = 1;
    /// The fireball's factor.
    inline static float _multiplicador = 0;
    inline static bool gameDone = false;
    /// The ball has left the foot.
    inline static bool shooting = false;
    inline static bool Paused = false;
    /// An offline World Cup match is running.
    inline static bool noSeLoQueHago = false;
    /// The level is the daily shot at the prize wheel.
    inline static bool Ruleta = false;

    /// What points are multiplied by: the fireball's factor times the ball's.
    static float multiplicador() { return _multiplicador * ballMultiplicator; }
    static void setMultiplicador(float fireballFactor) { _multiplicador = fireballFactor; }
    static bool EsMundial() { return noSeLoQueHago; }
    static bool EsOnline();
    static bool Temporizador() { return Timer; }
    static void setTemporizador(bool timed) { Timer = timed; }

    // The level's settings.

    /// The scene is an offline World Cup match, or an online one. Either leaves only the pause and the fireball here.
    bool isMundial = false;
    bool isMultiplayer = false;
    /// No tutorial.
    bool testing = false;
    int GKLevel = 0;
    /// Seconds in a timer level.
    int maxShoots = 0;
    bool _isWallKick = false;
    /// The target board moves.
    bool DianaMobil = false;
    /// Hearts. The result window counts it down as it takes them.
    int cost = 0;
    /// The points for each star, and the coins in its chest.
    StarValues Req{kOutOfReach, kOutOfReach, kOutOfReach};
    StarValues Rew{};
    /// Stars reached so far.
    int trophyInt = 0;

    Ref<LevelLoader> Loader;
    Ref<Object> PauseScreen;
    Ref<Animator> BallFlames, CamFlames;
    std::shared_ptr<Material> maTrail;
    std::shared_ptr<Texture> fireTexture;

    // Whichever of these the scene has.

    Ref<ScoreBar> scoreBar;
    Ref<Text> superShotsText;
    Ref<Text> pauseCostText;
    Ref<Object> continueWindow;
    Ref<AudioSource> finalWhistle;
    /// The hearts offer, for a retry that cannot be paid.
    Ref<Object> Carrusel;
    Ref<DianaScript> MyDianaScript;
    Ref<GoalSpotMode> GoalSpotObject;
    Ref<TutorialScript> MyTutObject;
    Ref<Object> TournamentObject;
    std::vector<Ref<Object>> ToDisableOnTournament;
    Ref<Object> hexBall, esfBall;
    /// Three stars have ended the level: time for the result window.
    Event<> AfterGame2;

    void SetLevelData(const LevelSettings& data);
    /// Shows the points and lights the stars, after every change of `totalGoals`.
    void UpdateBar();
    /// Sets the field for a kick that has been prepared, and ends the level when it is due.
    void GameReset();
    void SetBallMultiplicator() const;
    void EnableSuperShootEffects() const;

    // The ways out. Only the first that goes ahead does anything.

    /// Home, with the level's result.
    void LoadHome();
    void ReloadLevel(bool FromAfterGameClick);
    /// Gives the level up.
    void PauseLoadHome();
    /// Opens or closes the pause menu.
    void PauseGame() const;
    /// The continue offer is turned down: the stars' points on the bar swell once, as the result comes.
    void ClickOnNo() const;
    /// A fireball has been taken from the stock for a kick that has not been taken yet.
    static bool FireballArmed();
    /// When the level ends: an armed fireball that was never kicked goes back into the stock, and onto the disk,
    /// and a kicked one is spent.
    static void SettleFireball();

private:
    void awake() override;
    void start() override;
    void update() override;

    bool isMatch() const { return isMundial || isMultiplayer; }
    void applyCarrier();
    void chooseBallModel() const;
    void setField();
    void showFlames(bool burning) const;
    /// The World Cup match is lost by the forfeit.
    static void forfeitMatch();
    void recordResult() const;
    void payHearts() const;
    void Loaderr(const std::string& LevelToLoad);

    std::shared_ptr<Texture> startTexture;
    bool leaving = false;
};

} // namespace tc
