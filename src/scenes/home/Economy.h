// Everything about balances that a scene shows: the top bar, the shop, the offers and the collect bursts.
// It lies on a canvas of its own, over the scene's windows, so it may be added before them.
#pragma once

#include "scenes/home/Banner.h"
#include "scenes/home/RewardIcons.h"
#include "scenes/home/TopBar.h"

namespace tc {

class ScrollMagnet;
class ShopScript;
class VideoAds;

struct Economy {
    TopBar bar;
    VideoAds& videoAds;
    ShopScript& shop;
    /// `GoToVerticalPosition` opens the shop at a section, as the top bar's counters do.
    ScrollMagnet& carousel;
    /// Hidden windows: show one to make its offer. The fireball offer is the one for a pitch.
    Object& heartsOffer;
    Object& fireballOffer;
    /// An empty layer above the top bar, for windows that must block it.
    Object& front;
};

Economy addEconomy(World& world);

/// Three ways to get diamonds, side by side on a panel of about 310 by 130.
Object& addMiniShop(Object& parent, const Place& where, const Economy& economy);

/// The fireball offer that opens itself on later visits to the home screen.
void addHomeFireballOffer(Object& parent, Object& chest);

} // namespace tc
