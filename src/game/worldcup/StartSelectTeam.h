// The national team picker: a continent on the map, and then a team from its list.
// The player's first team is free, and any other is bought once for coins.
// In the online mode it goes on to show the chosen team, which is in StartSelectTeamOnline.cpp.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/scene/Event.h"
#include "engine/scene/World.h"
#include "game/worldcup/TeamLabel.h"

namespace tc {

class Animation;
class Button;
class CanvasGroup;
class MundialOnlineHome;
class ScrollView;
class TournamentController;

/// One row of the picker's list.
class TeamButton final : public Component {
public:
    int key = 0;
    TeamLabel label;
    /// One for each level of strength.
    std::vector<Ref<Object>> stars;
    /// The lock and price of a team that the player does not own.
    Ref<Object> PanelBloqueo;
    /// The look of one that he does.
    Ref<Object> ownedLook;

    void show(int teamKey, bool owned, bool locked);
};

class StartSelectTeam final : public Component {
public:
    enum class Continentes { Europa, Asia, America, Africa };

    static constexpr int kEntryFeeDiamonds = 50;
    static constexpr int kTeamPriceCoins = 5000;
    /// Of the list, in layout units.
    static constexpr float kRowPitch = 76;
    static constexpr float kListPadding = 16;
    /// How long a list takes to slide away before the next one takes its place.
    static constexpr float kListSwapSeconds = 0.333F;

    inline static Ref<StartSelectTeam> Instance;

    /// The key of a continent's name.
    static const char* titleOf(Continentes continent);

    Ref<TournamentController> tournamentControl;
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> mapaMundi;
    Ref<CanvasGroup> mascota;
    Ref<Image> Background;
    TexturePtr BackgroundOffline;
    Ref<Text> titulo;
    Ref<Text> continente;
    Ref<ScrollView> scrollEquipos;
    /// Makes an object with a `Button` and a `TeamButton`.
    Template botonEquipo;

    /// Lies over the map while the entry fee is unpaid.
    Ref<Object> BotonComienzo;
    Ref<Object> PopUpTasasMundial;
    Ref<Object> popUpSeguroCompra;
    Ref<Text> confirmationText;
    Ref<Image> confirmationFlag;
    /// The confirmation's two ways of saying yes: for nothing, and for coins.
    Ref<Object> freeYes;
    Ref<Object> paidYes;
    Ref<Button> TiendaMonedasButton;
    Ref<Button> TiendaDiamantesButton;

    // The online mode's.
    Ref<MundialOnlineHome> onlineControl;
    Ref<Object> PopUpAlertaPaisOnline;
    TeamLabel warningLabel;
    TexturePtr BackgroundOnline;
    Ref<CanvasGroup> onlineView;
    Ref<Image> onlineViewFlag;
    /// Optional: the same flag in the wardrobe.
    Ref<Image> BanderaVestuario;
    /// What the view's footballer wears.
    MaterialPtr CamisetaOnline, PantalonesOnline, CalcetinesOnline;
    Ref<Text> OnlineNickSingleText;
    Ref<Text> OnlinePointsSingleText;
    /// The way to the season's next gift.
    Ref<Image> OnlinePointsFill;
    Ref<Text> OnlinePointsText;
    Ref<Object> RegalitoOnline;

    /// With the continent whose list is opening, or with none when the map is back on its own.
    Event<std::optional<Continentes>> continentShown;

    /// Opens the picker for a new offline World Cup.
    void Show();
    /// Opens it on the online team, or on the map while this season has none.
    void ShowForOnline();
    void back();

    /// Asks for the entry fee, which leads on to this continent.
    void askFee(Continentes continent);
    void PagarTasasMundial();
    void openContinent(Continentes continent);
    /// The confirmation's yes.
    void Si();
    void AlertaPaisOnlineAccepted();
    /// Refreshes the nick, the season's points and the gift, as soon as the backend knows the player.
    void ShowPlayfabElements();

private:
    static constexpr float kFadePerSecond = 2;

    static void reportTeam(const char* what, int key);

    void awake() override { Instance = this; }

    void ShowComun();
    void SetInitialPos();
    Routine listTeams(Continentes continent);
    void PrepararBoton(int key);
    void DestroyBotones();
    void EscogerEquipo(int key);
    void askToConfirm(int key);
    void takeFirstTeam();
    void buyTeam();
    void startWorldCup(int key);
    Routine AnimDesaparecer();

    void warnOfOnlineTeam(int key);
    void ChangeToOnlineView();
    Routine HideMapaMundi();
    Routine ShowOnlineView();
    Routine showSeason();

    Continentes continenteActual = Continentes::Europa;
    /// The next team that is confirmed is the free one.
    bool primeraVez = false;
    int keyEquipoSelect = 0;
    std::vector<Ref<TeamButton>> botones;
    bool equiposMostrados = false;
    bool onlineMode = false;
    RoutineHandle listing_;
    RoutineHandle showingSeason_;
};

} // namespace tc
