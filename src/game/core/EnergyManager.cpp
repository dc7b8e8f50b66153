/*
 * Counts hearts against a start date instead of ticking: each check divides the seconds since
 * `rechargeDate` by `rechargeTime`, adds the whole hearts and moves the date up to keep the
 * remainder. `followPlayer` runs before a check, so hearts changed elsewhere in `DataSaver` are
 * adopted first, with `seenHearts_` as the last agreed count. While `maxQuantity` is 0 a count of
 * 0 or more passes for full, which keeps a loaded timer idle until `SetEnergy` supplies the
 * maximum.
 */
#include "game/core/EnergyManager.h"

#include "game/core/DataSaver.h"
#include "game/core/GlobalDateTime.h"
#include "game/home/ads/VideoAds.h"

#include <algorithm>

namespace tc {

namespace {

/// Thirty years: longer than any refill, and safe to count in an `int`.
constexpr double kLongestSpan = 1e9;

DateTime now() { return GlobalDateTime::GetOnlineDateTime(); }

int playersHearts() { return static_cast<int>(DataSaver::instance->hearts); }

} // namespace

EnergyManager::EnergyManager(int energy, int maxEnergy)
    : quantity(energy), maxQuantity(maxEnergy), rechargeDate(now()) {}

EnergyManager::EnergyManager(const SerializableDateTime& time, int energy) : quantity(energy) {
    SetRechargeDate(time);
    CheckForRecharges();
}

void EnergyManager::SetEnergy(int count, int maxEnergy) {
    // Called for its effect on the clock, as `quantity` is overwritten below. A timer that was
    // full restarts now; a loaded one, with its maximum still 0, keeps the saved date, so time
    // spent away counts.
    if (count < maxEnergy) WasteEnergyPoint(maxEnergy - count);
    maxQuantity = maxEnergy;
    quantity = count;
    seenHearts_ = playersHearts();
    CheckForRecharges();
}

void EnergyManager::SetEnergy(int count) {
    quantity = count;
    onEnergyGain.raise(count, rechargeTime);
}

void EnergyManager::followPlayer() {
    if (!seenHearts_ || seenHearts_ == playersHearts()) return;
    const bool wasFull = full();
    seenHearts_ = quantity = playersHearts();
    // Only leaving the full state starts the clock; a heart lost while it runs keeps the progress
    // made.
    if (wasFull && !full()) rechargeDate = now();
}

void EnergyManager::CheckForRecharges() {
    followPlayer();
    const int elapsed = secondsOnTheClock();
    if (elapsed < rechargeTime) {
        onEnergyGain.raise(quantity, rechargeTime - elapsed);
        return;
    }
    refill(elapsed);
    DataSaver::instance->SaveData();
    onEnergyGain.raise(quantity, GetTimeToRecharge());
    VideoAds::onRewardedWatched.raise();
}

void EnergyManager::UpdateTime() { CheckForRecharges(); }

void EnergyManager::refill(int elapsed) {
    DataSaver& player = *DataSaver::instance;
    quantity = std::min(quantity + elapsed / rechargeTime, maxQuantity);
    // With 5 of 10 hearts and 2000 seconds elapsed, 2 hearts are added and the date is set 200
    // seconds back, leaving 700 to the next.
    if (!full()) rechargeDate = now() - elapsed % rechargeTime;
    // The larger value wins, so a refill never lowers the player's balance.
    player.hearts = std::max(player.hearts, full() ? player.maxHearts : static_cast<float>(quantity));
    seenHearts_ = playersHearts();
}

void EnergyManager::WasteEnergyPoint(int amount) {
    if (maxQuantity != 0 && full()) rechargeDate = now();
    if (quantity <= 0) return;
    quantity = std::max(0, quantity - amount);
    onEnergySpent.raise(quantity, GetTimeToRecharge());
}

void EnergyManager::RechargeEnergy(int amount) {
    // Must precede the update of `seenHearts_` below, or an earlier silent change would be marked
    // as seen without being adopted.
    followPlayer();
    quantity += amount;
    rechargeDate = now();
    DataSaver::instance->hearts += static_cast<float>(amount);
    seenHearts_ = playersHearts();
    onEnergyGain.raise(quantity, GetTimeToRecharge());
}

void EnergyManager::RechargeEnergyToMax() {
    if (full()) return;
    quantity = maxQuantity;
    onEnergyGain.raise(quantity, GetTimeToRecharge());
}

int EnergyManager::secondsOnTheClock() const {
    // Clamped before the cast, because a double outside the range of `int` has no defined
    // conversion.
    return full() ? 0 : static_cast<int>(std::clamp(now() - rechargeDate, -kLongestSpan, kLongestSpan));
}

int EnergyManager::GetTimeToRecharge() const { return rechargeTime - secondsOnTheClock(); }

bool EnergyManager::IsRecharging() { return DataSaver::instance->hearts < DataSaver::instance->maxHearts; }

double EnergyManager::GetTimeToFullCharge() const {
    const double afterTheNext = DataSaver::instance->maxHearts - (DataSaver::instance->hearts + 1);
    // At 7 of 10 hearts with 300 seconds to the next, this is 2 * 900 + 300 = 2100.
    return afterTheNext * rechargeTime + GetTimeToRecharge();
}

void EnergyManager::SetRechargeDate(const SerializableDateTime& date) {
    rechargeDate = date.ToDateTime().value_or(now());
}

SerializableEnergyManager EnergyManager::saved() const { return {GetRechargeDate(), quantity}; }

} // namespace tc
