// The window and its OpenGL ES context, over SDL. The mouse is the finger.
#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace tc {

class Display {
public:
    struct Status {
        bool closeRequested = false;
        bool minimised = false;
    };

    /// An empty title makes a display that needs no screen. Failing to open is a `FatalError`.
    Display(const std::string& title, Size size);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Hands the window's events to `Input` and `Screen`. While minimised it sleeps until something happens.
    Status pollEvents();
    void show();

private:
    [[noreturn]] void fail(const char* problem);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Status status_;
};

/// For a problem that ends the game before or instead of its window: a player who started it from a menu has no
/// terminal to read the reason in. Does nothing where there is no display.
void showErrorWindow(const std::string& title, const std::string& message);

} // namespace tc
