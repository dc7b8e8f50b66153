// A call from one player of a room to the other. The relay passes it on without knowing what it means.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace tc {

struct RemoteCall {
    /// A number that comes off the wire is always finite.
    using Argument = std::variant<std::int32_t, double, std::string>;

    /// Printable ASCII without spaces, so it is safe to log.
    std::string name;
    std::vector<Argument> arguments = {};

    /// The arguments, if they are exactly these: `call.as<double, double>()`.
    template <class... Kinds> std::optional<std::tuple<Kinds...>> as() const {
        if (arguments.size() != sizeof...(Kinds)) return std::nullopt;
        return [this]<std::size_t... At>(std::index_sequence<At...>) -> std::optional<std::tuple<Kinds...>> {
            if (!(std::holds_alternative<Kinds>(arguments[At]) && ...)) return std::nullopt;
            return std::tuple<Kinds...>{std::get<Kinds>(arguments[At])...};
        }(std::index_sequence_for<Kinds...>{});
    }

    bool operator==(const RemoteCall&) const = default;
};

} // namespace tc
