// The cloud record "Data": what the player has paid for or won, which follows him from device to device.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

struct UserData {
    /// The names of the cosmetics won.
    std::vector<std::string> Rewards;
    /// Premium kits and victory dances, by identifier.
    std::vector<int> EquipPremium{0};
    std::vector<int> Bailes{0};

    std::string toJson() const;
    /// This record, with each list that `json` holds in place of its own. None if `json` is no such record.
    std::optional<UserData> overwrittenBy(std::string_view json) const;

    bool operator==(const UserData&) const = default;
};

/// Appends to `a` whatever it lacks of `b`, and answers whether that was anything.
bool MeterEnALoQueNoTengaDeB(std::vector<int>& a, const std::vector<int>& b);

} // namespace tc
