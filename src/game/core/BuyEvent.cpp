/*
 * Reports the purchase record to analytics, unset fields going out with their defaults.
 */
#include "game/core/BuyEvent.h"

#include "game/backend/PlayfabLogger.h"
#include "platform/analytics/Analytics.h"

namespace tc {

void BuyEvent::SendEvent() const {
    // The nick is looked up on sending, not recorded.
    analytics().logEvent("Compras", {{"Producto", product},
                                     {"Reason", reason},
                                     {"Scene", scene},
                                     {"Current_Level", currentLevel},
                                     {"Nick", playerNick()}});
}

} // namespace tc
