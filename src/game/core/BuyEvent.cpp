#include "game/core/BuyEvent.h"

#include "platform/analytics/Analytics.h"

namespace tc {

void BuyEvent::SendEvent() const {
    const std::string nick;
    analytics().logEvent(
        "Compras",
        {{"Producto", product}, {"Reason", reason}, {"Scene", scene}, {"Current_Level", currentLevel}, {"Nick", nick}});
}

} // namespace tc
