/*
 * Fills the loading screen's card from the venue index and the date that GameManager holds.
 */
#include "game/worldcup/offline/LoadingScreenStadiumInfo.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/worldcup/Calendar.h"
#include "game/worldcup/GameManager.h"

namespace tc {

namespace {

struct Venue {
    const char* city;
    const char* picture;
};

// GameManager::estadio indexes this table, so the order matters. Moscow is in it twice, at 2 and
// 5, with a different picture for each.
constexpr std::array<Venue, kVenueCount> kVenues{{
    {"Ekaterinburg", "Venues/ekaterinburg"},
    {"Kazan", "Venues/kazan"},
    {"Moscow", "Venues/moscow-river"},
    {"Saransk", "Venues/saransk"},
    {"Samara", "Venues/samara"},
    {"Moscow", "Venues/moscow-city"},
    {"Volgograd", "Venues/volgograd"},
    {"Rostov", "Venues/rostov"},
    {"Saint Petersburg", "Venues/saint-petersburg"},
    {"Sochi", "Venues/sochi"},
    {"Kaliningrad", "Venues/kaliningrad"},
    {"Nizhni", "Venues/nizhni"},
}};

} // namespace

void LoadingScreenStadiumInfo::PonerDatos() const {
    log::info("Hola, he empezado el metodo PonerDatos()");
    const GameManager& game = gameManager();
    card->setActive(true);
    // With no valid venue index the card is still shown, but its picture and texts stay as they
    // were.
    if (game.estadio < 0 || game.estadio >= kVenueCount) return;

    const Venue& venue = kVenues.at(game.estadio);
    imagenEstadio->sprite = assets::texture(venue.picture);
    campo->text = venue.city;
    fecha->text = game.fecha;
}

} // namespace tc
