// What last season's leaderboards owe the player: a head cosmetic when his country finished in the first three, and a
// bundle of currencies when he finished among the best hundred. Each checker that starts asks again; the verdicts hold
// for the whole run, and the season change waits for both before it opens its windows.
#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string>

namespace tc {

class PlayfabRewardsChecker final : public Component {
public:
    static constexpr int MaxPlayerPosForReward = 100;
    static constexpr int HeartsIndividualReward = 50;
    static constexpr int DiamondsIndividualReward = 3000;
    static constexpr int FireballsIndividualReward = 10;
    /// Below this many points last season there is nothing to look up.
    static constexpr int kLeastScoreForRewards = 100;
    /// The season, by its "Score" version, whose individual reward this device has paid.
    static constexpr const char* kPaidSeasonKey = "SeasonRewardPaid";
    /// What this device names itself by when it claims a reward from the account.
    static constexpr const char* kClaimKey = "SeasonRewardClaim";
    /// The season that claim is for: each season's claim is new, so that a copy of the data folder claims afresh.
    static constexpr const char* kClaimSeasonKey = "SeasonRewardClaimSeason";

    /// Where the individual reward stands in this run. The account pays it once, to whichever device claims it first.
    enum class Payment { Unasked, Asking, Paid, PaidElsewhere, Failed };

    /// The head cosmetics of places 1 to 3, by the season's number modulo ten.
    static const std::array<std::array<const char*, 3>, 10> RewardsPerIteration;

    inline static Ref<PlayfabRewardsChecker> Instance;
    inline static int MyPrevScore = 0;
    inline static bool CountryRewardChecked = false;
    inline static bool PlayerRewardChecked = false;
    inline static Payment PlayerRewardPayment = Payment::Unasked;

    /// Empty for a season before the first, or a place off the podium.
    static std::string GetCountryRewardNameOfSeason(int seasonNum, int pos);
    /// "Shop.Lives: 50", and the other two, a line each.
    static std::string IndividualRewardText();

    /// 1 to 3, or -1.
    int CountryRewardPos = -1;
    /// A team key, or -1.
    int MyPrevCountry = -1;
    bool PlayerReward = false;
    int PlayerIndividualPos = -1;

    /// This checker's own look-ups have both reached their verdict; the statics hold the run's first.
    bool HasItsVerdicts() const { return checkedPlayer_ && checkedCountry_; }

    int GetMyPrevScore() const;
    void CheckPlayerRewards();
    void PlayerIndividuallyGotThePos(int pos);
    void NoPlayerReward();
    void CheckCountryRewards();
    void MyCountryGotThePos(int pos, const std::string& countryName);
    void NoCountryReward();

    /// Adds and equips the cosmetic if it is new, and tells the player when `ShowPopUp`.
    void GiveCountryReward(bool ShowPopUp);
    /// Claims the reward from the account, and pays it and opens its window if it is this device's to pay; a device
    /// that has paid it opens the window again without paying. `PlayerRewardPayment` follows the claim.
    void GivePlayerReward();

    /// For a new run in the same process.
    static void forgetVerdicts();

private:
    void awake() override;
    void start() override;
    void onDestroy() override;
    Routine opening();
    void showPlayerReward() const;

    bool checkedPlayer_ = false;
    bool checkedCountry_ = false;
};

} // namespace tc
