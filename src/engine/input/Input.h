// The finger, the keys and the screen's size, as they stand for this frame.
// Screen points are pixels from the bottom left.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace tc {

class Input {
public:
    /// The finger came down in this frame. It then also counts as held.
    static bool pressed();
    static bool held();
    static bool released();
    static Vec2 position();
    /// Notches of the mouse wheel in this frame, positive away from the player.
    static float wheel();

    /// Keys go by lower-case name: "back", "enter", "backspace", "tab", "space", "c", "9".
    static bool keyPressed(std::string_view name);
    /// Down in this frame, however long ago it was pressed.
    static bool keyHeld(std::string_view name);
    /// Takes a key of this frame, so that nobody later in the frame sees it.
    static bool takeKey(std::string_view name);
    static const std::string& typed();

    // What the window or the playtest driver reports; it shows from the next frame on.

    static void reportPress(Vec2 point);
    static void reportMove(Vec2 point);
    static void reportRelease();
    static void reportWheel(float notches);
    static void reportKey(std::string name);
    static void reportKeyHeld(const std::string& name, bool held);
    static void reportText(std::string_view text);

private:
    friend class Engine;
    static void reset();
    static void beginFrame();
};

class Screen {
public:
    static Size size();
    static float width() { return static_cast<float>(size().x); }
    static float height() { return static_cast<float>(size().y); }
    static void resize(Size size);
};

} // namespace tc
