#pragma once

namespace tc {

class LevelDetails;
class LevelSystem;
class Object;

/// The window "LevelDetails", which shows a level before it is played.
LevelDetails& addLevelPopup(Object& canvas, LevelSystem& levels);

} // namespace tc
