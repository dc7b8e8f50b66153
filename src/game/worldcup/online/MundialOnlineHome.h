// The online panel of the home screen: six cups to play for, and the search for a rival that each of them starts.
// When nobody turns up in time, the computer takes the empty seat.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/backend/CurrencyRewards.h"

#include <array>
#include <string>

namespace tc {

class AnimacionCobrar;
class Button;
class FlagsChanger;
class Image;
class LevelLoader;
class StartSelectTeam;
class Text;

class MundialOnlineHome final : public Component {
public:
    struct OnlineCup {
        /// What a win brings.
        int PointsReward;
        int CoinsReward;
        /// Taken before every match, rematches included.
        int CoinsCost;
    };

    static constexpr std::array<OnlineCup, 6> Cups{
        {{0, 0, 0}, {2, 1000, 500}, {4, 2000, 1000}, {9, 5000, 2500}, {18, 10000, 5000}, {40, 20000, 10000}}};
    static constexpr int kTeamChangeDiamonds = 10000;
    static constexpr const char* kMatchScene = "LevelMundialOnline";

    inline static Ref<MundialOnlineHome> Instance;
    /// That of the search, and then of the match.
    inline static int CurrentCup = 0;

    static const OnlineCup& currentCup() { return Cups.at(CurrentCup); }
    /// Takes the current cup's fee.
    static void ApostarAntesDeJugarOnline();
    /// "10 Hearts + 2000 Coins", in the player's language.
    static std::string RewardToString(const CurrencyRewards& reward);

    Ref<StartSelectTeam> panelSelectTeam;
    Ref<LevelLoader> loader;
    Ref<Object> copasParent;
    Ref<Button> ButtonAtrasDesdeMundialOnline;
    Ref<Button> TiendaDiamantesButton;
    Ref<Object> popUpErrorConexion;
    Ref<Object> PopUpVideoForCoins;
    Ref<Object> PopUpCambiarEquipoOnline;

    Ref<Object> popUpBusquedaContrincante;
    Ref<Text> searchStatus;
    /// Gone once a rival is found.
    Ref<Object> cancelButton;
    Ref<FlagsChanger> MyFlagsChanger;
    Ref<AnimacionCobrar> animApostar;

    // The windows that the seasons open.
    Ref<Object> PopUpRegalitosInfo, PopUpRegalito, PopUpNewSeason, PopUpCountryReward, PopUpPlayerReward;
    Ref<Text> PopUpRegalitosInfoText, PopUpRegalitoText, PopUpCountryRewardText, PopUpPlayerRewardText;
    /// The cosmetic that the country has won.
    Ref<Image> PopUpCountryRewardPicture;

    /// The player wants the hub back.
    Event<> leaving;

    /// The panel is the instance even while it is hidden.
    void SetInstance() { Instance = this; }
    void Show();
    void OnChangeTeamAccepted() const;
    /// Claims the season's next gift, or tells what the gifts are while its points are not reached.
    void OnRegalitoPressed();
    void MostrarTiendaMonedas() const;

    void StartBusqueda(int cup);
    void CancelarBusqueda();

    // What the room layer reports during a search.
    void ConnectedSuccesfully();
    void ConnectFailed();
    void ConnectedToHostRoom() { ImGoingToStart(false); }
    void HostSentData();
    void GuestLoggedToYourRoomAndSentData();

    /// Seconds that a search waits for a human before the computer takes the seat.
    static constexpr int kLongestWait = 14;
    static constexpr int kShortestWait = 10;
    static constexpr float kStartDelay = 2;

private:
    void awake() override;

    Routine WaitOrBot();
    void ImGoingToStart(bool bot);
    void makeComputerRival();
    void StartNow();
    Routine StartDelayed();

    RoutineHandle waiting_;
    /// A rival has been found: the fee and the match follow, and the search can no longer be called off.
    bool starting_ = false;
};

} // namespace tc
