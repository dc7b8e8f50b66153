// What the benches of "Testing" are built from: each adds its own panels over the shared pitch.
#pragma once

#include "scenes/kit/Kit.h"

namespace tc {

struct Pitch;
class Slider;
class Text;
class World;

namespace benches {

/// The height of the menu of benches across the top of the screen, in two rows.
inline constexpr float kMenuHeight = 76;

/// A panel across the foot of the screen, which leaves the pitch above it in view.
Object& addTray(Object& canvas, float height);
Text& addLabel(Object& parent, std::string name, const std::string& text, const Place& where, float size = 13);
/// A labelled slider on one row, with a readout at its right end.
Slider& addSliderRow(Object& parent, const std::string& name, float y, Ref<Text>* readout = nullptr);

/// The kick's numbers, the keeper's and the computer's, and a score to book goals on.
void addTuning(Object& canvas, const Pitch& pitch);
/// Records the kicks and the keeper's dives, and plays them again.
void addReplay(World& world, Object& canvas);
/// The ball's way drawn by a finger, and the gesture that it made.
void addDrawing(Object& canvas, const Pitch& pitch);
/// The keeper walked by the finger, against the computer's kicks.
void addKeeping(World& world, Object& canvas);
/// A match against the computer, kick for kick.
void addMatch(World& world, Object& canvas);
/// Writes the pitch as it stands as a challenge level.
void addChallenge(World& world, Object& canvas, const Pitch& pitch);
/// The computer takes every kick; the timing bar, the camera's fly-in and the music.
void addDemo(World& world, Object& canvas);
/// Levels defined on buttons of their own.
void addTrials(World& world, Object& canvas);

} // namespace benches

} // namespace tc
