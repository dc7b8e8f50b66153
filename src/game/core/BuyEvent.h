#pragma once

#include <string>

namespace tc {

/// What analytics is told about the purchase under way.
struct BuyEvent {
    std::string product = "no_product";
    std::string scene = "no_scene";
    int currentLevel = 0;
    std::string reason = "no_reason";

    void SetProduct(std::string code) { product = std::move(code); }
    void SetScene(std::string name) { scene = std::move(name); }
    void SetLevel(int level) { currentLevel = level; }
    void SetReason(std::string why) { reason = std::move(why); }
    /// The event "Compras". The record stays as it is.
    void SendEvent() const;
};

} // namespace tc
