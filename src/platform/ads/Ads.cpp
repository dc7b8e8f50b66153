/*
 * Remembers the Ads object built last; ads() needs one alive.
 */
#include "platform/ads/Ads.h"

namespace tc {

namespace {

Ads* current = nullptr;

} // namespace

Ads::Ads() { current = this; }

Ads::~Ads() { current = nullptr; }

Ads& ads() { return *current; }

} // namespace tc
