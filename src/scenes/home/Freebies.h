// What the career map gives away.
#pragma once

namespace tc {

class HomeStartActionController;
class LevelSystem;
class Object;
class VideoAds;

/// The buttons down the map's left edge: free coins, and the videos. Answers the one that offers a heart.
Object& addFreebies(Object& map, VideoAds& videoAds);

/// The gift boxes along the path, and on `canvas` the window that they open.
void addGifts(Object& canvas, LevelSystem& levels, HomeStartActionController& starter, Object& diamondCounter);

} // namespace tc
