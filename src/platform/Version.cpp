/*
 * Hands out TOPCORNER_VERSION and TOPCORNER_APP_ID through plain functions.
 */
#include "platform/Version.h"

namespace tc {

const char* applicationVersion() { return TOPCORNER_VERSION; }

const char* applicationId() { return TOPCORNER_APP_ID; }

} // namespace tc
