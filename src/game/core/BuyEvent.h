#pragma once

#include <string>

namespace tc {

/// What analytics is told about the purchase under way.
struct BuyEvent {
    std::string product = "no_product";
    std::string scene = "no_scene";
    int currentLevel = 0;
    std::string reason = "no_reason";
};

} // namespace tc
