/*
 * Asks the world to keep its object, then on start logs an error if the analytics dependencies are
 * not available; collection is switched on by a separate static call, which the check neither
 * makes nor affects.
 */
#include "game/backend/FirebaseInitializer.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "platform/analytics/Analytics.h"

namespace tc {

void FirebaseInitializer::awake() { world().keep(object()); }

void FirebaseInitializer::start() {
    const Analytics::Dependencies status = analytics().checkAndFixDependencies();
    if (status != Analytics::Dependencies::Available) {
        log::error("Could not resolve all of the analytics service's dependencies: {}", Analytics::nameOf(status));
    }
}

void FirebaseInitializer::InitializeFirebase() {
    log::info("Enabling data collection.");
    analytics().setCollectionEnabled(true);
}

} // namespace tc
