// One online match: both players kick at once, each at his own goal, for sixty seconds, and only the results cross
// between the two games. The higher score takes the cup; a level score plays on until one side scores.
// When nobody joined the search, the computer plays the other side from here, and no call is sent.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Event.h"
#include "game/shooting/Modes.h"
#include "game/worldcup/online/PlayerParameters.h"
#include "protocol/RemoteCall.h"

#include <array>

namespace tc {

class Animator;
class AnimacionCobrar;
class AudioSource;
class Button;
class CircleModeActivator;
class DianaScript;
class Image;
class LevelLoader;
class LevelManager;
class RewardsDresser;
class Text;

class MultiplayerGameplayManager final : public OnlineMatch {
public:
    enum Players { HOST = 0, GUEST = 1 };
    /// What may end a match before its time.
    enum class Ending { None, RivalLeft, ConnectionLost };

    struct PlayerDynamicParameters {
        int Puntos = 0;
        int Turnos = 5;
        /// Goals and misses alike.
        int Tiros = 0;
        bool QuiereRematch = false;
    };

    /// How the field stands for a kick.
    struct MultiplayerFase {
        bool Diana = false;
        bool DianaMovil = false;
        bool Aros = false;
        bool Barrera = false;
        bool Portero = false;
    };

    /// What the result windows show of one side.
    struct TeamBlock {
        Ref<Text> name;
        Ref<Text> points;
        Ref<Image> flag;
    };

    /// What a figure of the ending wears besides his kit and his head cosmetic. A null part keeps its look.
    struct Gear {
        MaterialPtr boots, skin;
        /// The ball at his feet: its two models, of which his ball's shape shows, and their paint.
        MaterialPtr hexBall, esfBall;
        Ref<Object> hexModel, esfModel;
    };

    struct ResultPanel {
        Ref<Object> root;
        TeamBlock mine;
        TeamBlock rivals;
    };

    /// Seconds of play.
    static constexpr float GameTime = 60;
    static constexpr float animationStartSeconds = 3;
    static constexpr float animationSecondsFade = 1.2F;
    static constexpr float animationEndSeconds = 2.5F;
    static constexpr int DificultadPortero = 1;
    static constexpr int kMaxStreak = 4;
    /// More than the best kick can bring: a moving board's centre, through the best hoop, at the top streak.
    static constexpr int kMostPointsPerGoal = 150 * 4 * kMaxStreak * 3;
    /// Of one swipe of the rival's; the finger is sampled every 0.15 s.
    static constexpr int kMostTouchPoints = 64;

    inline static Ref<MultiplayerGameplayManager> Instance;
    inline static PlayerParameters HostParameters, GuestParameters;
    /// The x and z of the five spots that both players kick from, in turn after each goal.
    inline static std::array<Vec2, 5> Posiciones{{{0, -22}, {-8, -24}, {8, -21}, {-12, -26}, {12, -25}}};
    /// The rival is the computer; it carries over into a rematch.
    inline static bool bot = false;
    /// What befell the room between the exchange and this scene.
    inline static Ending pendingEnding = Ending::None;

    Players me = HOST;
    Players turn = HOST;
    PlayerDynamicParameters HostDynamicParameters, GuestDynamicParameters;
    std::vector<MultiplayerFase> Fases{MultiplayerFase{.Portero = true}};
    int CurrentFase = 0;
    int PosIndex = 0;
    int multiplicadorRivalOnline = 1;
    bool easyMode = false;
    bool hardMode = false;
    /// The rival's last swipe, in this screen's pixels. It is kept, never replayed: both players kick at once.
    std::vector<Vec2> mousePositions;

    Ref<LevelManager> lvlManager;
    Ref<LevelLoader> loader;

    // The field.
    Ref<DianaScript> MyDianaScript;
    Ref<CircleModeActivator> CirclesActivator;
    Ref<Object> keeper;

    // The score board.
    Ref<Text> GameTimeText;
    Ref<Text> namePlayer, nameRival, nickPlayer, nickRival, pointsPlayer, pointsRival, turnsPlayer, turnsRival;
    Ref<Image> banderaPlayer, banderaRival;
    /// The leader's crown, and a hand held out to the one behind; both show a handshake on a level score.
    Ref<Image> GanandoLocal, GanandoVisit;
    TexturePtr GanandoSprite, PerdiendoSprite, EmpateSprite;
    Ref<Text> ComentarioLocal, ComentarioRival;
    /// "x2" to "x4"; clear at a streak of 1.
    Ref<Text> Multiplicador, MultiplicadorRival;
    /// Its fill runs from 0 to 1 across the four streaks.
    Ref<Object> BarraOnlineSlider;
    Ref<Image> barraFill;
    /// For streaks 2, 3 and 4.
    std::array<Ref<Image>, 3> BarraX2X3X4;
    std::vector<Ref<Object>> ActiveSiBarraLlena;
    Ref<Object> RayosBalon;

    // The opening and the ending.
    Ref<Object> AnimationStartGO;
    /// The two players' flags and nicks in it; the name is the nick.
    TeamBlock openingPlayer, openingRival;
    Ref<Object> CameraAnimationStart;
    Ref<Object> AnimationEndGO;
    Ref<Animator> PlayerAfterGame, RivalAfterGame;
    std::array<MaterialPtr, 3> playerKit, rivalKit;
    Gear playerGear, rivalGear;
    /// Its player's head anchors are the kicker's and his figure's in the ending; its rival's, the rival's figure's.
    Ref<RewardsDresser> dresser;
    Ref<AudioSource> AudioToStopAtEnd, AudioVictory;
    Ref<Image> PanelTransition;
    Ref<Object> WaitingForPlayerWarning;
    Ref<Object> prorrogaText;
    ResultPanel afterGameWin, afterGameLose;
    Ref<AnimacionCobrar> AnimGanarMonedas, AnimApostarAfterWin, AnimApostarAfterLose;

    // The buttons.
    Ref<Button> RematchButtonWin, RematchButtonDefeat, BackButtonWin, BackButtonDefeat;
    Ref<Object> WinRivalQuiereRematch, DefeatRivalQuiereRematch, WinRivalNoQuiereRematch, DefeatRivalNoQuiereRematch;
    Ref<Object> ErrorDeConexionWarning, WarningNoCoins;
    Ref<Button> SettingsButton, TiendaMonedasButton;

    /// Whoever won, once the match has a result.
    Event<bool> ended;

    PlayerParameters& MyParameters() const { return me == HOST ? HostParameters : GuestParameters; }
    PlayerParameters& RivalParameters() const { return me == HOST ? GuestParameters : HostParameters; }
    PlayerDynamicParameters& MyDynamicParameters() {
        return me == HOST ? HostDynamicParameters : GuestDynamicParameters;
    }
    PlayerDynamicParameters& RivalDynamicParameters() {
        return me == HOST ? GuestDynamicParameters : HostDynamicParameters;
    }
    const MultiplayerFase& Fase() const { return Fases.at(static_cast<std::size_t>(CurrentFase)); }

    // What the pitch asks.
    Vec2 sharedSpot() const override { return Posiciones.at(static_cast<std::size_t>(PosIndex)); }
    bool boardIsUp() const override { return Fase().Diana || Fase().DianaMovil; }
    bool IsMyTurn() const override { return me == turn; }
    bool WaitingForPlayer() const override;
    bool IsGameEnded() const;
    void SendMouseBegin(Vec2 point) override;
    void SendMouseMove(Vec2 point) override;
    void SendMouseEnd() override;
    void PuntosMarcados(int points) override;
    void EndTurn() override;

    // What the rival does, through the room or the computer.
    void RivalPuntosMarcados(int points);
    void RivalOneMoreShoot();
    void OnRivalLeftRoom();
    void OnConnectionLost();
    void endEarly(Ending ending) { ending == Ending::RivalLeft ? OnRivalLeftRoom() : OnConnectionLost(); }
    /// Leaves the room, and loses.
    void Disconnect();
    /// A call from the rival's game. One that does not fit the match as it stands is dropped, and logged.
    void onCall(const RemoteCall& call);

    /// What the computer rival draws its next kick from, 0 for a miss; hoops multiply it, and the streak.
    static std::vector<int> BotDraws(const MultiplayerFase& fase, int streak, bool easy, bool hard);

    /// Settles the match once the time is up, or at once when one side is forced.
    void ENDPartido(bool forceWin, bool forceDefeat);

    // The buttons of the result windows.
    void OnRematchButton();
    void OnBackButton();
    void OpenCoinsShop() const;
    /// The pause menu's way out: the match is lost, and leaving the room hands it to the rival, with its pay.
    void GiveUp();

private:
    void awake() override;
    void start() override;
    void update() override;
    void onBackground(bool inBackground) override;

    void chooseDifficulty();
    void LoadedScene();
    void startOpening();
    void PrepareGameMode();
    void ConfirmRematch();
    void closeRematch(bool rivalRefused);
    void send(RemoteCall call) const;
    void dropCall(const RemoteCall& call, const char* why) const;
    void readTouch(const RemoteCall& call, bool begins);

    void UpdateUI();
    void UpdateBarraOnline() const;
    void MostrarComentario(Text& comment, int points) const;
    void MeterDatosEquipos(bool win) const;
    void Vestir(bool rival) const;
    Vec2 toRelayed(Vec2 point) const;

    Routine FadeOutAndIn(float length, Ref<Object> before, Ref<Object> after, float wait, std::function<void()> action);
    Routine BotBehaviour();
    Routine AnimZoomInOut(Ref<Text> score);
    void endAction(bool win);

    bool _waitingForPlayer = true;
    double StartTime = -1;
    bool primerReset = true;
    bool shootSended = false;
    bool puntosMarcadorAnotados = false;
    bool gameHasEnded = false;
    bool won_ = false;
    bool leaving_ = false;
    bool rivalGone_ = false;
    float barValue_ = 0;
};

} // namespace tc
