// The prize wheel that a level won with three stars spins in its result window.
#pragma once

namespace tc {

class Object;
class RouletteScript;
struct Economy;

/// Hidden; show it and `SpinFirst`. Its diamonds fly to the economy's top bar, and its offers play its videos.
RouletteScript& addPrizeWheel(Object& parent, const Economy& economy);

} // namespace tc
