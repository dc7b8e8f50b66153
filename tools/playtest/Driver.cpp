/*
 * Turns lines of text into input, frames and questions for the game, and answers each with one
 * line of JSON. answer() hands the line to carryOut(), which reads it word by word through Words;
 * a Refusal thrown anywhere below becomes an answer with "ok" false. Time passes in the game only
 * through runFrame(), so a command that should have an effect reports its input and then runs
 * frames. Waits are counted in frames of fixed length, whether or not they are also paced by the
 * wall clock.
 */
#include "Driver.h"

#include "GameView.h"
#include "PitchView.h"
#include "ScreenView.h"

#include "engine/core/Fault.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <thread>

namespace tc {

namespace {

// The screen's size is asked for at each call, so a fraction stays right if the size changes.
Vec2 toPixels(Vec2 fraction) { return fraction * Vec2{Screen::size()}; }

} // namespace

/// What is left of a command's line.
class Driver::Words {
public:
    // Holds a view, so the line must outlive it. A copy is taken apart on its own and leaves the
    // caller's words as they were.
    explicit Words(std::string_view line) : rest_(line) {}

    bool empty() const { return rest_.empty(); }
    std::string rest() const { return std::string{rest_}; }

    std::string word() {
        const std::string_view next = rest_.substr(0, rest_.find(' '));
        // Drops the word and the spaces after it: "12  34" leaves "34". After the last word
        // nothing is found, and the smaller of the two lengths empties the rest. Asked again, it
        // gives an empty word, which number() refuses.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' ', next.size()), rest_.size()));
        return std::string{next};
    }

    double number() {
        const std::string digits = word();
        double value = 0;
        const char* end = digits.data() + digits.size();
        const auto parsed = std::from_chars(digits.data(), end, value);
        // The whole word must be a number: "0.5x" is refused because parsing stops early, and
        // "inf" or "nan" because they parse but are not finite.
        if (parsed.ec != std::errc{} || parsed.ptr != end || !std::isfinite(value))
            throw Refusal{"\"" + digits + "\" is not a number"};
        return value;
    }

    double duration() {
        const double seconds = number();
        if (seconds < 0) throw Refusal{"time cannot run backwards"};
        return seconds;
    }

    // Braces evaluate from left to right, so x is read before y. With parentheses the order would
    // not be certain.
    Vec2 point() { return Vec2{number(), number()}; }

private:
    std::string_view rest_;
};

Driver::Driver(Game& game, Pacing pacing, const std::string& mixFile)
    : game_(game), pacing_(pacing), nextFrameDue_(std::chrono::steady_clock::now()) {
    // The recorder is made before the first frame, so that it hears that one too.
    if (!mixFile.empty()) recorder_.emplace(mixFile);
    runFrame();
}

std::string Driver::answer(const std::string& line) {
    Json reply{{"ok", true}};
    try {
        // Once the game has asked to quit, every command is refused, questions included.
        if (game_.engine().quitRequested()) throw Refusal{"the game has quit"};
        // Commands that only act return null, which leaves the plain "ok" answer; questions return
        // an object that is merged into it.
        if (const Json details = carryOut(Words{line}); details.is_object()) reply.update(details);
    } catch (const Refusal& refusal) {
        reply = {{"ok", false}, {"error", refusal.what()}};
    }
    // Refusals repeat the words they were sent, and these may not be valid UTF-8. Replacing bad
    // bytes keeps dump() from throwing.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Driver::carryOut(Words words) {
    const std::string command = words.word();
    if (command == "ui") return describeScreen();
    if (command == "state") return describeGame();
    if (command == "kicker") return describeKicker();
    if (command == "shot") return shot(words.rest());
    if (command == "heard") {
        if (!recorder_) throw Refusal{"the game is heard only with --listen"};
        return recorder_->soundings();
    }
    if (command == "project") {
        const Vec3 point{words.number(), words.number(), words.number()};
        if (!Camera::main()) throw Refusal{"this scene has no camera"};
        const Vec2 fraction = Vec2{Camera::main()->worldToScreen(point)} / Vec2{Screen::size()};
        return {{"point", {fraction.x, fraction.y}}};
    }

    if (command == "wait") {
        runFor(words.duration());
    } else if (command == "until") {
        until(words);
    } else if (command == "tap") {
        tap(words.rest());
    } else if (command == "press") {
        press(words.point());
    } else if (command == "swipe") {
        swipe(words);
    } else if (command == "type" || command == "key") {
        command == "type" ? Input::reportText(words.rest()) : Input::reportKey(words.rest());
        runFrame();
    } else if (command == "background") {
        const double seconds = words.duration();
        game_.engine().enterBackground();
        // Without the wall clock nobody waits: the game is merely told how long it was away. In
        // both cases no frame runs in between.
        if (pacing_.byWallClock) std::this_thread::sleep_for(std::chrono::duration<double>{seconds});
        game_.engine().leaveBackground(seconds);
        // The argument is part of the condition, so "network maybe" falls through to the refusal
        // below.
        runFrame();
    } else if (command == "network" && (words.rest() == "on" || words.rest() == "off")) {
        setNetwork(words.rest() == "on");
    } else {
        throw Refusal{"there is no such command: " + command + " " + words.rest()};
    }
    return {};
}

void Driver::runFrame() {
    // Doing nothing after a quit lets the loops that call this run out by their own count.
    if (game_.engine().quitRequested()) return;
    const std::chrono::duration<double> length{1.0 / pacing_.framesPerSecond};
    if (pacing_.byWallClock) {
        std::this_thread::sleep_until(nextFrameDue_);
        // A late frame moves the schedule instead of making the next ones hurry. At 60 frames a
        // second, a frame due at 100 ms that wakes at 130 ms sets the next to 130 ms, not to 117.
        nextFrameDue_ = std::max(nextFrameDue_ + std::chrono::duration_cast<std::chrono::nanoseconds>(length),
                                 std::chrono::steady_clock::now());
    }
    const auto began = std::chrono::steady_clock::now();
    // The game is told the nominal length, not the measured one, so its time does not depend on
    // how fast the machine is.
    game_.engine().runFrame(length.count());
    if (onFrameEnded)
        onFrameEnded(std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - began}.count());
    if (recorder_) recorder_->hear(length.count());
}

void Driver::runFor(double seconds) {
    runUntil(seconds, [] { return false; });
}

bool Driver::runUntil(double seconds, const std::function<bool()>& condition) {
    // The condition is asked before each frame and once more at the end, so it should change
    // nothing. At 60 frames a second 2 seconds are 120 frames, and 0 seconds run none and just
    // ask.
    for (double frames = std::round(seconds * pacing_.framesPerSecond); frames > 0 && !condition(); --frames)
        runFrame();
    return condition();
}

void Driver::until(Words words) {
    const double limit = words.duration();
    // Taken before the kind is split off, so that the refusal can name all that was awaited. The
    // name is the whole rest and may contain spaces.
    const std::string awaited = words.rest();
    const std::string kind = words.word();
    const std::string name = words.rest();

    std::function<bool()> condition;
    if (kind == "scene") condition = [&] { return scenes().activeName() == name; };
    if (kind == "shown") condition = [&] { return isShown(name); };
    if (kind == "ready") condition = playerCanKick;
    // An unknown kind has left the function empty.
    if (!condition) throw Refusal{"until takes scene, shown or ready"};
    if (!runUntil(limit, condition)) throw Refusal{"gave up waiting for " + awaited};
}

void Driver::press(Vec2 point) {
    // Press and release each get a frame of their own, so the game sees the finger down before it
    // is lifted.
    Input::reportPress(toPixels(point));
    runFrame();
    Input::reportRelease();
    runFrame();
}

void Driver::tap(const std::string& path) {
    // A finger aims where a button has come to rest, not where it flies by as its window pops in.
    constexpr int kLongestFlight = 60;
    for (int frame = 0; frame < kLongestFlight; ++frame) {
        const std::optional<Rect> before = placeOf(path);
        if (!before) break;
        runFrame();
        // Two frames with the same place mean that the button has come to rest. One that never
        // rests is pressed where it is after 60 frames.
        if (placeOf(path) == before) break;
    }
    press(pointToTap(path));
}

void Driver::swipe(Words words) {
    const int frames = std::max(1, roundToInt(static_cast<float>(words.duration() * pacing_.framesPerSecond)));
    std::vector<Vec2> points;
    while (!words.empty()) points.push_back(toPixels(words.point()));
    // The points are read and counted before the finger goes down, so a refused swipe leaves no
    // press behind.
    if (points.size() < 2) throw Refusal{"a swipe takes at least two points"};

    Input::reportPress(points.front());
    runFrame();
    for (int frame = 1; frame <= frames; ++frame) {
        // Counts along the points, so each leg takes equal time whatever its length. With 3 points
        // and 4 frames it goes 0.5, 1, 1.5, 2.
        const float along =
            static_cast<float>(frame) / static_cast<float>(frames) * static_cast<float>(points.size() - 1);
        // At the very end the position equals the last index; holding the leg at the one before
        // keeps leg + 1 in range, and the lerp then lands exactly on the last point.
        const std::size_t leg = std::min(static_cast<std::size_t>(along), points.size() - 2);
        Input::reportMove(lerp(points[leg], points[leg + 1], along - static_cast<float>(leg)));
        runFrame();
    }
    Input::reportRelease();
    runFrame();
}

Json Driver::shot(const std::string& file) {
    try {
        if (!game_.engine().capture().writePng(file)) throw Refusal{"cannot write " + file};
    } catch (const FatalError& problem) {
        // answer() catches only Refusal, so a FatalError from the capture is turned into one and
        // the game goes on.
        throw Refusal{problem.what()};
    }
    const DrawStats stats = game_.engine().drawStats();
    return {{"drawCalls", stats.drawCalls}, {"triangles", stats.triangles}};
}

} // namespace tc
