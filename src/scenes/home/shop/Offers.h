// The windows that offer what the player has just run out of. Each is hidden at first.
#pragma once

namespace tc {

class Object;
class ScrollMagnet;
class ShopScript;
class VideoAds;

Object& addHeartsOffer(Object& canvas, VideoAds& videoAds, ShopScript& shop);
Object& addFireballOffer(Object& canvas);
Object& addNoDiamondsWindow(Object& canvas, VideoAds& videoAds, ScrollMagnet& shop);
/// Gives `videoAds` its offers of a heart, of diamonds and of a fireball.
void addVideoPopUps(Object& canvas, VideoAds& videoAds);

} // namespace tc
