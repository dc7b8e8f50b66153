/*
 * Plays the rival's side against the computer. BotBehaviour waits for the opening to end, then
 * draws a kick every few seconds from the list BotDraws makes, where each zero is a miss, and
 * reports it to the rival's methods.
 */
#include "game/worldcup/online/MultiplayerGameplayManager.h"

#include "engine/core/Random.h"
#include "game/shooting/ball/Shoot.h"
#include "platform/device/Device.h"

namespace tc {

namespace {

// The computer rival's odds.
const std::vector kFreeShotPoints{0, 25, 50, 100};
const std::vector kBoardPoints{0, 50, 100, 150};
const std::vector kHoopFactors{1, 1, 2, 2, 2, 2, 3, 3, 4};

} // namespace

// The computer rival.

std::vector<int> MultiplayerGameplayManager::BotDraws(const MultiplayerFase& fase, int streak, bool easy, bool hard) {
    std::vector<int> draws = fase.Diana || fase.DianaMovil ? kBoardPoints : kFreeShotPoints;
    const auto misses = [&draws](int count) { draws.insert(draws.end(), static_cast<std::size_t>(count), 0); };
    // Misses added for a wall, and again for a moving board: none when hard, two in between, four
    // when easy.
    const int hindrance = (hard ? 0 : 2) + (easy ? 2 : 0);
    if (fase.Barrera) misses(hindrance);
    if (fase.DianaMovil) misses(hindrance);
    // Long streaks get harder to keep: a streak of 1 adds nothing, and one of 4 adds 10 misses.
    if (easy) misses(2 * streak * streak / 3);
    // Both lists hold a zero, so the search finds one to erase.
    if (hard && streak <= 2) draws.erase(std::ranges::find(draws, 0));
    return draws;
}

Routine MultiplayerGameplayManager::BotBehaviour() {
    co_await until([this] { return !WaitingForPlayer(); });
    int phase = 0;
    co_await realSeconds(rng().range(1.5F, 3.0F));
    while (!IsGameEnded()) {
        if (!device().isReachable()) {
            Disconnect();
        } else {
            const MultiplayerFase& fase = Fases.at(static_cast<std::size_t>(phase));
            const int streak = multiplicadorRivalOnline;
            std::vector<int> draws = BotDraws(fase, streak, easyMode, hardMode);
            int points = rng().pick(draws);
            if (fase.Aros && !easyMode) points *= rng().pick(kHoopFactors);
            if (points != 0) {
                // Only a hit moves the bot to the next phase.
                RivalPuntosMarcados(points * streak);
                phase = (phase + 1) % static_cast<int>(Fases.size());
            } else {
                RivalOneMoreShoot();
            }
        }
        co_await realSeconds(rng().range(2.5F, 4.0F));
    }
}

} // namespace tc
