/*
 * Gathers what is reported between frames and hands it to the game as one steady picture per
 * frame. Keys, text and wheel collect in one buffer that beginFrame swaps in whole, while touches
 * wait in a queue that may take several frames to empty. Held keys skip the buffer and change as
 * soon as they are reported.
 */
#include "engine/input/Input.h"

#include <deque>
#include <set>
#include <utility>
#include <vector>

namespace tc {

namespace {

struct Touch {
    enum class Kind { Press, Move, Release } kind;
    Vec2 point;
};

// One frame's worth of events. Two of these exist: `reported` fills up while the game reads
// `current`.
struct Keyboard {
    std::vector<std::string> keys;
    std::string text;
    float wheel = 0;
};

struct {
    std::deque<Touch> touches;
    Keyboard reported;
    Keyboard current;
    std::set<std::string, std::less<>> heldKeys;
    Vec2 position;
    bool pressed = false;
    bool held = false;
    bool released = false;
} state;

Size screenSize{540, 960};

} // namespace

bool Input::pressed() { return state.pressed; }
bool Input::held() { return state.held; }
bool Input::released() { return state.released; }
Vec2 Input::position() { return state.position; }
float Input::wheel() { return state.current.wheel; }
const std::string& Input::typed() { return state.current.text; }

bool Input::keyPressed(std::string_view name) {
    return std::ranges::find(state.current.keys, name) != state.current.keys.end();
}

// The first test catches a key that went down and up again between two frames and is no longer in
// the held set.
bool Input::keyHeld(std::string_view name) { return keyPressed(name) || state.heldKeys.contains(name); }

// Removes repeats of the key as well. A key that is physically down still counts as held
// afterwards.
bool Input::takeKey(std::string_view name) { return std::erase(state.current.keys, name) > 0; }

void Input::reportPress(Vec2 point) { state.touches.push_back({Touch::Kind::Press, point}); }
void Input::reportMove(Vec2 point) { state.touches.push_back({Touch::Kind::Move, point}); }
void Input::reportRelease() { state.touches.push_back({Touch::Kind::Release, {}}); }
void Input::reportWheel(float notches) { state.reported.wheel += notches; }
void Input::reportKey(std::string name) { state.reported.keys.push_back(std::move(name)); }
void Input::reportText(std::string_view text) { state.reported.text += text; }

void Input::reportKeyHeld(const std::string& name, bool held) {
    if (held) {
        state.heldKeys.insert(name);
    } else {
        state.heldKeys.erase(name);
    }
}

// Drops queued touches and unread keys too, but leaves the screen's size, which is kept outside
// `state`.
void Input::reset() { state = {}; }

void Input::beginFrame() {
    state.current = std::exchange(state.reported, {});
    state.pressed = state.released = false;

    // However quick a flick is, the game sees its press, its last point and its release in frames of their own.
    bool dragged = false;
    // A press or a release ends the frame's share of the queue. Press A, move B, move C, release
    // thus takes three frames: pressed at A, held at C, released at C.
    while (!state.touches.empty() && !state.pressed && !state.released) {
        const Touch touch = state.touches.front();
        if (touch.kind == Touch::Kind::Release) {
            // The drag has already moved the point in this frame, so the release stays queued for
            // the next one.
            if (dragged) break;
            // A release with no press before it reports nothing, and the loop goes on. In the
            // frame of a real release, held() is already false.
            state.released = std::exchange(state.held, false);
        } else {
            state.position = touch.point;
            state.pressed = touch.kind == Touch::Kind::Press;
            state.held |= state.pressed;
            // Moves without a press only shift the position, so they do not hold anything back.
            dragged = state.held;
        }
        state.touches.pop_front();
    }
}

Size Screen::size() { return screenSize; }
// At least one pixel each way, so a size of 0 by 0 becomes 1 by 1 and ratios of the sides stay
// finite.
void Screen::resize(Size size) { screenSize = glm::max(size, Size{1}); }

} // namespace tc
