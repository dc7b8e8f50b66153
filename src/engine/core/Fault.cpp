/*
 * Counts and logs each reported fault; the count is never reset.
 */
#include "engine/core/Fault.h"

#include "engine/core/Log.h"

namespace tc {

namespace {

int faults = 0;

} // namespace

void reportFault(const char* where, const std::exception& fault) {
    ++faults;
    log::error("Fault in {}: {}", where, fault.what());
}

int faultCount() { return faults; }

} // namespace tc
