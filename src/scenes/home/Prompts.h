// The small windows that ask the player something.
#pragma once

namespace tc {

class HomeStartActionController;
class Object;

/// Makes the back key ask whether to quit.
void addExitWindow(Object& parent);
/// Gives the start-up sequence its rating window, if the game has a page to be rated on.
void addRatingWindow(Object& parent, HomeStartActionController& starter);
void addCrossPromotion(Object& parent);

} // namespace tc
