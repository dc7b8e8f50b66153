#pragma once

namespace tc {

class Button;
class Object;

/// The friends' window that the settings' line `open` opens in place of the settings window. Hidden at first.
Object& addFriendsWindow(Object& parent, Button& open, Object& settingsWindow);

} // namespace tc
