// The World Cup between scenes: the teams, the two stored records, and what a match and the World Cup screen
// hand to each other. Everyone reads and writes its fields directly, and then saves.
#pragma once

#include "game/core/Singleton.h"
#include "game/worldcup/DataMundial.h"

namespace tc {

struct EquipacionPremium {
    TexturePtr Camiseta;
    TexturePtr Pantalones;
    TexturePtr Calcetines;
};

class GameManager final : public Singleton<GameManager> {
public:
    static constexpr PrefabAttribute prefab{"Game Manager", true};

    // Keys of the preferences.
    static constexpr std::string_view kCupKey = "DataMundial";
    /// There for exactly as long as an offline match runs or is interrupted.
    static constexpr std::string_view kMatchKey = "DataTemp";
    /// 1 from paying the entry fee until the first match.
    static constexpr std::string_view kFeePaidKey = "MundialPagado";
    /// The winner's chest: its bundle, and how far it has paid.
    static constexpr std::string_view kChestKey = "MundialCofre";

    /// By the wardrobe's premium kit id. Entry 0 is the national kit that was last put on.
    std::vector<EquipacionPremium> equipacionPremium{1};
    DataMundial dataMundial;
    DatosTemporalesPartido dataTemp;
    TeamTable equiposMundial;

    /// A match was launched, and the World Cup screen has yet to apply its result.
    bool afterMatch = false;

    // The next match.
    int estadio = 0;
    std::string fecha;
    int numeroTurnos = kKicksPerMatch;
    int rival = 0;

    // The last one's result.
    int puntosPlayer = 0;
    int puntosRival = 0;

    /// A pitch has been open since the home screen last started.
    bool juegoAbierto = false;

    const TeamInfo& team(int key) const { return equiposMundial.at(key); }
    /// Makes that team's kit entry 0 of `equipacionPremium`.
    void setNationalKit(int key);
    /// The premium kit that is selected in the wardrobe, or else the national one.
    const EquipacionPremium& wornKit() const;

    /// Draws the eight groups, with clean tables.
    void Empezar();
    /// Looks match `partido` of the current phase up in the calendar. One that is not there changes nothing.
    void SetFechaYEstadioPartidoMundial(int partido);
    /// Today, in the form of the calendar's dates.
    static std::string GetFecha();

    static void SaveDataMundial();
    /// Of a damaged record, only the player's teams are kept.
    static void LoadDataMundial();
    static void SaveTemporalData();
    /// False when there is no record, or a damaged one.
    static bool LoadTemporalData();
    /// Loads both records, and answers whether there is a match to go back into.
    /// A match that cannot be resumed is dropped; its World Cup goes on.
    static bool loadInterruptedMatch();

private:
    void update() override;
};

/// The single instance.
GameManager& gameManager();

} // namespace tc
