// The look of the game's own ads and store.
#pragma once

#include "platform/ads/HouseAds.h"

namespace tc {

class StoreSheet;
class World;

/// The ads manager, which outlives its scene.
void addAdsManager(World& world);

HouseAds::Designs houseAdDesigns();
void designStoreSheet(StoreSheet& sheet);

} // namespace tc
