/*
 * Builds the whole text once, at awake, from the entry of Cups that Copa picks.
 */
#pragma once

#include "engine/ui/Text.h"
#include "game/core/Localization.h"
#include "game/worldcup/online/MundialOnlineHome.h"

#include <fmt/core.h>

namespace tc {

/// Writes a cup's name, award and fee on the text of its object.
class LocalizarCopasOnline final : public Component {
public:
    // Matches the format in awake, whose seven line breaks include the blank lines.
    static constexpr int kLines = 8;

    // Must be a valid index of Cups; 0 also takes its name from OnlineCup.0.
    int Copa = 0;

private:
    void awake() override {
        const auto& cup = MundialOnlineHome::Cups.at(Copa);
        const std::string coins = localized("Shop.Coins");
        object().require<Text>().text =
            fmt::format("{}\n\n{}\n{} {}\n{} {}\n\n{}\n{} {}", localized(fmt::format("OnlineCup.{}", Copa)),
                        localized("OnlineCup.Award"), cup.PointsReward, localized("Word.Points"), cup.CoinsReward,
                        coins, localized("OnlineCup.Cost"), cup.CoinsCost, coins);
    }
};

} // namespace tc
