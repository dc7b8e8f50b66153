/*
 * Opens the SDL window with its OpenGL ES context and translates events into the engine's input.
 * `pollEvents` comes before a frame and `show` after its drawing. Mouse positions arrive in window
 * points with y downwards and leave in screen pixels with y upwards.
 */
#include "engine/Display.h"

#include "engine/core/Fault.h"
#include "engine/input/Input.h"
#include "engine/render/GpuHandle.h"

#include <SDL.h>
#include <fmt/core.h>

namespace tc {

namespace {

std::string keyName(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return "back";
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return "enter";
    std::string name = SDL_GetKeyName(key);
    for (char& letter : name) letter = static_cast<char>(SDL_tolower(letter));
    return name;
}

Vec2 toScreen(SDL_Window* window, int x, int y) {
    Size points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    // In a window of 270x480 points with a screen of 540x960 pixels, the point (27, 48) flips to
    // (27, 432), is (0.1, 0.9) of the window, and becomes (54, 864).
    return Vec2{x, points.y - y} / Vec2{points} * Vec2{Screen::size()};
}

void reportInput(SDL_Window* window, const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::reportPress(toScreen(window, event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) Input::reportRelease();
        break;
    case SDL_MOUSEMOTION: Input::reportMove(toScreen(window, event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: Input::reportWheel(event.wheel.preciseY); break;
    case SDL_TEXTINPUT: Input::reportText(event.text.text); break;
    case SDL_KEYDOWN:
        // Auto-repeat is dropped for key presses except backspace, so holding that one goes on
        // deleting.
        if (event.key.repeat == 0 || event.key.keysym.sym == SDLK_BACKSPACE)
            Input::reportKey(keyName(event.key.keysym.sym));
        Input::reportKeyHeld(keyName(event.key.keysym.sym), true);
        break;
    case SDL_KEYUP: Input::reportKeyHeld(keyName(event.key.keysym.sym), false); break;
    default: break;
    }
}

/// `size`, shrunk in proportion if the desktop is too small for it.
Size fitted(Size size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    constexpr int kTitleBar = 40;
    // The smaller ratio decides, and 1 caps it so that a window never grows. For 540x960 on a
    // usable area of 1920x760, the height gives 720 / 960 = 0.75, hence 405x720.
    const Vec2 room = Vec2{desktop.w, desktop.h - kTitleBar} / Vec2{size};
    return Vec2{size} * std::min({room.x, room.y, 1.0F});
}

} // namespace

Display::Display(const std::string& title, Size size) {
    const bool visible = !title.empty();
    // A set SDL_VIDEODRIVER counts as a deliberate choice of driver: it skips both the check for
    // an unexpected offscreen driver and the fitting to the desktop.
    const bool offscreenWanted = !visible || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!visible) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");
    // SDL may settle for its offscreen driver when no other works, which would leave the game
    // running in a window nobody can see.
    if (!offscreenWanted && std::string_view{SDL_GetCurrentVideoDriver()} == "offscreen") {
        SDL_SetError("neither X11 nor Wayland answers");
        fail("There is no display to open a window on");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    if (!offscreenWanted) size = fitted(size);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Covers a failed window too, since the context is then never created and stays null.
    if (!context_) fail("The graphics driver does not offer OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(window_, 180, 320);
    SDL_GL_SetSwapInterval(1);
}

Display::~Display() { close(); }

void Display::fail(const char* problem) {
    // The text is composed before `close`, because shutting SDL down can change its last error.
    // `close` is needed here as a constructor that throws gets no destructor call.
    const std::string message = fmt::format("{} ({})", problem, SDL_GetError());
    close();
    throw FatalError{message};
}

void Display::close() {
    // Also runs on a half-built display, hence the null checks below.
    GpuHandle::noteContextGone();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

Display::Status Display::pollEvents() {
    // With a null argument the event stays in the queue, so the loop below still handles the one
    // that ended the sleep.
    if (status_.minimised) SDL_WaitEvent(nullptr);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Once set, the request stays set for later calls.
        status_.closeRequested |= event.type == SDL_QUIT;
        reportInput(window_, event);
    }
    status_.minimised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;

    Size pixels;
    // Read after the events, in pixels: on a high-density display this is larger than the window's
    // size in points.
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    Screen::resize(pixels);
    return status_;
}

void Display::show() { SDL_GL_SwapWindow(window_); }

void showErrorWindow(const std::string& title, const std::string& message) {
    // The box does not wrap its text.
    constexpr std::size_t kLineLength = 56;
    std::string wrapped;
    std::size_t lineStart = 0;
    for (std::size_t from = 0; from < message.size();) {
        // After the last word `find` gives `npos`, which `min` turns into the message's end.
        const std::size_t to = std::min(message.find(' ', from), message.size());
        // Breaks before a word that would end past the limit, by replacing the space already
        // appended. With a line from 0 and a word from 50 to 60, the space at 49 becomes the line
        // break and the next line starts at 50. A word that begins its line is never broken,
        // however long.
        if (to - lineStart > kLineLength && from > lineStart) {
            wrapped.back() = '\n';
            lineStart = from;
        }
        wrapped.append(message, from, to - from + 1);
        from = to + 1;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped.c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace tc
