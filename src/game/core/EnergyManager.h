// The hearts timer: one heart every `rechargeTime` seconds of network time, up to a maximum.
// `DataSaver::hearts` is the truth, and the timer follows it. It has no clock of its own: the top bar ticks it.
#pragma once

#include "engine/scene/Event.h"
#include "game/core/DateTime.h"

namespace tc {

struct SerializableEnergyManager;

class EnergyManager {
public:
    static constexpr int rechargeTime = 900;

    /// With the count and the seconds to the next heart.
    inline static Event<int, int> onEnergySpent;
    inline static Event<int, int> onEnergyGain;

    EnergyManager() = default;
    /// Its clock starts now.
    EnergyManager(int energy, int maxEnergy);
    /// From the saved form. It stays idle until `SetEnergy` tells it the maximum.
    EnergyManager(const SerializableDateTime& time, int energy);

    /// Adopts the player's hearts, and catches up on the refills that are due.
    void SetEnergy(int count, int maxEnergy);
    void SetEnergy(int count);
    void CheckForRecharges();
    void UpdateTime();
    /// Notices hearts that were granted or taken without a word to the timer.
    void followPlayer();

    void WasteEnergyPoint(int amount);
    /// Also gives them to the player.
    void RechargeEnergy(int amount);
    void RechargeEnergyToMax();

    int GetEnergy() const { return quantity; }
    /// Seconds to the next heart; 0 or less when it is due.
    int GetTimeToRecharge() const;
    static bool IsRecharging();
    /// In seconds.
    double GetTimeToFullCharge() const;

    SerializableDateTime GetRechargeDate() const { return rechargeDate.calendar(); }
    /// An impossible date counts as now.
    void SetRechargeDate(const SerializableDateTime& date);
    SerializableEnergyManager saved() const;

private:
    bool full() const { return quantity >= maxQuantity; }
    int secondsOnTheClock() const;
    void refill(int elapsed);

    int quantity = 10;
    /// 0 while it is not known.
    int maxQuantity = 0;
    DateTime rechargeDate;
    /// The player's hearts when the timer last agreed with them.
    std::optional<int> seenHearts_;
};

struct SerializableEnergyManager {
    SerializableDateTime date;
    int energy = 0;

    EnergyManager ToEnergyManager() const { return {date, energy}; }
    bool operator==(const SerializableEnergyManager&) const = default;
};

} // namespace tc
