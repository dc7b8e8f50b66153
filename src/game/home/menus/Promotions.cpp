/*
 * Opens outside pages, telling the ads manager before each departure. The promotion draws one game
 * at the start, and its play button relies on that index.
 */
#include "game/home/menus/Promotions.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/ads/MacroAdsManager.h"
#include "platform/Settings.h"
#include "platform/Version.h"
#include "platform/device/Device.h"

namespace tc {

std::string RateUsScript::gameUrl() {
    // The configured page wins, then the package id, and the application id is the last resort.
    if (!settings().storePage.empty()) return settings().storePage;
    if (!settings().packageId.empty()) return "market://details?id=" + settings().packageId;
    // On the desktop the game's page is its entry in the software centre.
    return std::string{"appstream://"} + applicationId();
}

void RateUsScript::ClickedYes() {
    MacroAdsManager::LeavingForAPage();
    device().openUrl(gameUrl());
}

void CrossPromoScript::start() {
    // Removal must precede the draw, so that gameToShow indexes the remaining list.
    std::erase_if(games, [](const Game& game) { return game.link.empty(); });
    if (games.empty()) return;
    gameToShow = rng().range(0, static_cast<int>(games.size()));
    // The popup opens once a run, but the picture and name are filled in on every start.
    if (!std::exchange(salio, true)) object().child(0).setActive(true);
    gameImage->sprite = games.at(gameToShow).sprite;
    gameName->text = games.at(gameToShow).name;
}

void CrossPromoScript::OnClickPlay() const {
    MacroAdsManager::LeavingForAPage();
    device().openUrl(games.at(gameToShow).link);
    OnClickQuit();
}

void CrossPromoScript::OnClickQuit() const { object().child(0).setActive(false); }

} // namespace tc
