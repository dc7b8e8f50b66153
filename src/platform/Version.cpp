#include "platform/Version.h"

namespace tc {

const char* applicationVersion() { return TOPCORNER_VERSION; }

} // namespace tc
