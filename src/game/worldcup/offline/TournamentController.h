// The offline World Cup's screen. It shows the current phase, sends the player into his next match, and applies the
// result when he is back. The rules are in GroupStage.h and Knockout.h; the views are filled in TournamentViews.cpp,
// and the winner is paid in TournamentReward.cpp.
#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "game/backend/CurrencyRewards.h"
#include "game/worldcup/DataMundial.h"
#include "game/worldcup/TeamLabel.h"

namespace tc {

class AnimacionCobrar;
class Button;
class LevelLoader;
class LoadingScreenStadiumInfo;
class Pager;
class PanelNextMatch;
class ParticleSystem;
class StartSelectTeam;

class TournamentController final : public Component {
public:
    struct TableRow {
        TeamLabel team;
        /// Points, played, won, drawn and lost.
        std::array<Ref<Text>, 5> figures;
    };

    struct RoundView {
        Ref<Object> root;
        /// In the order of the round's list.
        std::vector<TeamLabel> entries;
        /// One for each tie, and the frame that goes round the player's. The final has neither.
        std::vector<Ref<Object>> rows;
        Ref<Object> marker;
    };

    struct BracketColumn {
        Ref<Object> root;
        std::vector<Ref<Image>> flags;
    };

    static constexpr std::array<CurrencyRewards, 5> RandomRewards{
        {{1500, 5, 0}, {0, 10, 0}, {0, 0, 5}, {5000, 0, 0}, {1500, 3, 2}}};
    /// Where the chest's lid sits, closed and open.
    static constexpr float kLidClosedY = 23;
    static constexpr float kLidOpenY = 56.8F;
    /// How long the chest shakes before it opens.
    static constexpr float kChestShakeSeconds = 1.83333F;

    Ref<StartSelectTeam> panelSelectTeam;
    Ref<LoadingScreenStadiumInfo> stadium;
    Ref<LevelLoader> loader;
    Ref<Image> chestBloqueador;
    /// Kicks for each side of a knockout match.
    int turnoEnPartido = kKicksPerMatch;
    /// Of the player's team.
    Color destacadoColor;

    Ref<Object> liguillaObj;
    Ref<Text> grupoMundialText;
    Ref<Pager> scrollGrupos;
    /// By group, and then by rank.
    std::array<std::array<TableRow, kGroupSize>, kGroupCount> tables;
    Ref<PanelNextMatch> panelNextMach;

    /// These two go by `roundIndex`.
    std::array<RoundView, kKnockoutRounds.size()> rounds;
    std::array<BracketColumn, kKnockoutRounds.size()> columns;
    Ref<Object> cuadroObj;
    Ref<Object> botonCuadro;
    Ref<Object> playButton;

    Ref<Object> popUpMundialNuevo;
    Ref<Object> popUpClasificado;
    Ref<Object> popUpEliminado;
    Ref<Object> popUpGanador;
    /// Whatever shows the player's own team.
    std::vector<TeamLabel> playerLabels;

    Ref<ParticleSystem> confetti;
    /// Dimmed while the chest is open.
    Ref<Button> collectButton;
    Ref<Text> textRecompensa;
    Ref<Image> iconRecomensa;
    /// Coins, hearts and fireballs.
    std::array<TexturePtr, 3> rewardIcons;
    Ref<Object> cofre;
    Ref<Image> lid;
    TexturePtr tapaCofreAbierta;
    Ref<ParticleSystem> chestSparkles;
    Ref<AnimacionCobrar> animMonedas;
    Ref<AnimacionCobrar> animCorazones;
    Ref<AnimacionCobrar> animFireballs;

    /// The player wants the hub back.
    Event<> leaving;

    /// Opens the screen in the right view, after applying a match that has just been played.
    void Show();
    /// Once the picker has drawn the groups and set the player's team.
    void StartMundial();
    void PlayButton();
    /// Abandons the World Cup and goes back to the hub.
    void CancelButton();
    /// Goes back to the hub and changes nothing.
    void Atras() const;

    void OnSliderGroupValueChange(int group);
    /// Shows or hides the bracket.
    void ShowCuadroEliminatorias();
    /// Opens the chest for the currency on show.
    void CobrarRecompensa();

private:
    void start() override;
    void onDisable() override;

    void applyMatch();
    void AdDatosPartido();
    void CheckIfClasificado();
    void settleKnockoutRound();
    void SaberSiHaGanado();
    /// The final was won, and the game closed before the chest was emptied.
    void reopenChest();
    void eliminate(CupPhase phase);
    /// Forgets the cup's tables and marks it over, on the disk too.
    void closeCup();
    void NextMundialPhase();
    static void SetStadiumAndDate();

    void showOnly(CupPhase phase);
    void showCurrentPhase();
    void SetDataGroup();
    void PonerScrollEnSuSitio();
    void fillRound(CupPhase round);
    void ResizeBannerPhasePanel(CupPhase round);
    void IndicarQuienEsPlayer(CupPhase round);
    Routine DelayDestacador();
    void openBracket();
    Routine DelayDesactivarCuadro();

    /// Takes the chest's bundle and progress from the disk, or draws the bundle when there is none.
    void takeUpChest();
    /// Skips the currencies of the bundle that pay nothing, and tells whether none is left to pay.
    bool chestPaidOut();
    void PrepareNextRewardsPanel();
    Routine DelaySalirMundial();
    AnimacionCobrar& currentBurst() const;

    /// For the log: 0 once a group match has been started from this screen.
    int tournamentState = -1;
    bool cuadroMostrado = false;
    RoutineHandle bracketRoutine_;
    /// Which of `RandomRewards` was drawn; -1 before the draw.
    int currentRewards = -1;
    /// Coins, hearts, fireballs, and then done.
    int indexInCurrentRewards = 0;
    RoutineHandle collecting_;
};

} // namespace tc
