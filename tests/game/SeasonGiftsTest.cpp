/*
 * Tests the gifts that a season's points earn and the pay for a won match. Score, cup and gift
 * count are static, so the fixture sets them before each test and puts them back afterwards. The
 * number of gifts claimed is also stored in the preferences, and a count of -1 makes the next call
 * read it from there.
 */
#include "game/worldcup/online/MundialOnlineHome.h"
#include "game/worldcup/online/PlayfabScores.h"
#include "platform/device/Preferences.h"
#include "scenes/worldcup/Teams.h"
#include "support/PlayerTest.h"

#include <gtest/gtest.h>

namespace tc {

namespace {

class SeasonGifts : public PlayerTest {
protected:
    // The player is a member and so has already been started when this body runs; whatever that
    // start did to the statics is overwritten here.
    SeasonGifts() {
        PlayfabScores::CurrentScore = 0;
        PlayfabScores::PremiosDadosEnEstaTemporada = -1;
    }
    ~SeasonGifts() override {
        PlayfabScores::CurrentScore = -1;
        PlayfabScores::PremiosDadosEnEstaTemporada = -1;
        MundialOnlineHome::CurrentCup = 0;
    }

    std::array<int, 3> balances() const {
        return {static_cast<int>(player.hearts), static_cast<int>(player.coins), static_cast<int>(player.diamonds)};
    }

    DataSaver& player = startPlayer();
};

TEST_F(SeasonGifts, EachGiftWaitsForItsPointsAndAfterTheThirdThereIsNothingToClaim) {
    player.hearts = 0;
    player.coins = 0;
    player.diamonds = 0;
    // One point short of the first gift.
    PlayfabScores::CurrentScore = 99;
    EXPECT_EQ(PlayfabScores::GetPuntosParaSiguientePremio(), 100);
    EXPECT_EQ(PlayfabScores::ClaimGift(), nullptr);

    // Enough for all three gifts at once, yet each claim hands out just one.
    PlayfabScores::CurrentScore = 1000;
    // Running totals of hearts, coins and diamonds: the third gift alone adds 20, 20000 and 600.
    const std::array<std::array<int, 3>, 3> after{{{10, 2000, 0}, {25, 17000, 0}, {45, 37000, 600}}};
    for (const auto& expected : after) {
        ASSERT_NE(PlayfabScores::ClaimGift(), nullptr);
        EXPECT_EQ(balances(), expected);
    }
    EXPECT_EQ(PlayfabScores::GetPuntosParaSiguientePremio(), -1);
    EXPECT_EQ(PlayfabScores::ClaimGift(), nullptr);
    EXPECT_EQ(balances(), after.back());

    // The count is the preference's, so a new run claims nothing more either.
    PlayfabScores::PremiosDadosEnEstaTemporada = -1;
    EXPECT_EQ(prefs().getInt(PlayfabScores::kGiftsKey), 3);
    EXPECT_EQ(PlayfabScores::ClaimGift(), nullptr);
}

TEST_F(SeasonGifts, AStoredCountOutOfRangeIsReadAsAllOrNone) {
    prefs().setInt(PlayfabScores::kGiftsKey, -7);
    EXPECT_EQ(PlayfabScores::GetPuntosParaSiguientePremio(), 100);
    // The call above has already replaced the -1 with a count, so without this reset the stored 40
    // would not be read.
    PlayfabScores::PremiosDadosEnEstaTemporada = -1;
    prefs().setInt(PlayfabScores::kGiftsKey, 40);
    EXPECT_EQ(PlayfabScores::GetPuntosParaSiguientePremio(), -1);
}

TEST_F(SeasonGifts, AWinInTheDearestCupPaysItsCoinsAndPoints) {
    storeGameManager(world());
    player.coins = 0;
    MundialOnlineHome::CurrentCup = 5;
    PlayfabScores::CurrentScore = 12;
    PlayfabScores::WinMatch();
    EXPECT_EQ(static_cast<int>(player.coins), 20000);
    // The win adds 40 points to the 12 already there.
    EXPECT_EQ(PlayfabScores::CurrentScore, 52);
}

} // namespace

} // namespace tc
