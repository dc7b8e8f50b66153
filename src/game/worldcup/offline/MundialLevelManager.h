// One offline World Cup match: the player and the computer kick in turn, and the higher score wins.
// It is saved at every change of turn, so that a game that is closed goes on where it stopped.
#pragma once

#include "engine/render/Material.h"
#include "game/shooting/Modes.h"
#include "game/worldcup/TeamLabel.h"

namespace tc {

class Animation;
class AudioSource;
class Button;
class LevelLoader;
class RewardsDresser;
class shootBall;

class MundialLevelManager final : public OfflineMatch {
public:
    /// A team and its score, on the score board or in a result window.
    struct Side {
        TeamLabel team;
        Ref<Text> points;

        void show(int key, int score) const;
    };

    struct ResultWindow {
        Ref<Object> root;
        Ref<Text> title;
        Side player;
        Side rival;
    };

    /// What one side brings besides its kit.
    struct Gear {
        int ballIndex = 0;
        TexturePtr ball;
        TexturePtr boots;
        TexturePtr skin;
    };

    int numeroTurnosPlayer = 0;
    int numeroTurnosRival = 0;

    Ref<LevelLoader> loader;
    Ref<shootBall> ia;

    /// Those of the one kicker, who is dressed anew for each turn.
    MaterialPtr camiseta, pantalon, calcetines, botas, piel;
    MaterialPtr usingEsf, usingHex;
    Ref<Object> sphereBall, hexBall;
    Gear myGear;
    /// Its boots are the team's own.
    Gear iaGear;
    /// The computer's kicker has one of these, drawn for each match.
    std::vector<TexturePtr> rivalSkins;
    /// The player's head cosmetics, which the kicker takes off for the computer's kicks.
    Ref<RewardsDresser> dresser;

    Side boardPlayer, boardRival;
    Ref<Text> turnsPlayer, turnsRival;
    Ref<Animation> yourTurn, opponentTurn;
    Ref<Object> prorrogaText;
    Ref<Object> superShotControl;
    /// Once there is a result, the match can no longer be given up.
    Ref<Button> pauseButton;
    /// Hidden at every change of turn.
    std::vector<Ref<Object>> testEffects;

    ResultWindow afterGameWin, afterGameLose;
    Ref<Text> replayPrice;
    Ref<Button> botonTiendaDiamantes;
    Ref<AudioSource> AudioToStopAtEnd;

    void EndTurn() override;
    bool IsEnded() const override;
    void UpdateMarcador() override;

    /// Takes the result home.
    void Continuar();
    /// Buys the match again from 0 : 0.
    void Reintentar();

private:
    void awake() override;

    void resume();
    void setUpPlayersKick();
    void setUpComputersKick();
    void dress(const TexturePtr& shirt, const TexturePtr& shorts, const TexturePtr& socks, const Gear& gear) const;
    void showKicksLeft() const;
    void save() const;

    void ENDPartido();
    void MeterDatosEquipos(const ResultWindow& window) const;

    /// One of the result window's buttons has been acted on.
    bool leaving_ = false;
};

} // namespace tc
