#pragma once

namespace tc {

class Object;
class ScrollMagnet;
class ShopScript;
class Text;
class VideoAds;

struct ShopWindow {
    /// On the window "Shop", which is hidden at first.
    ShopScript& script;
    ScrollMagnet& carousel;
    /// The player's stock, which the top bar has no room for.
    Text& fireballs;
};

ShopWindow addShopWindow(Object& canvas, VideoAds& videoAds);

} // namespace tc
