// The pieces that all of the World Cup's screens are made of.
#pragma once

#include "game/worldcup/TeamLabel.h"
#include "scenes/kit/Kit.h"

namespace tc {

class ParticleSystem;

namespace cupLook {

/// Of the player's own team.
inline constexpr Color kHighlight = kit::kGold.top;
inline constexpr float kColumnWidth = 338;
/// Of a table or a card in the column.
inline constexpr float kCardWidth = 316;

/// The festive stadium, over the whole screen. It blocks what is behind it.
Image& background(Object& parent);
/// The centred column between the top bar and the banner.
Object& column(Object& parent, std::string name);
Button& backButton(Object& column);
/// The ribbon at the top of a column, between its two corner buttons.
Text& heading(Object& column, const kit::Caption& caption);

/// A framed flag of this width, still without its picture.
Image& flag(Object& parent, std::string name, Vec2 anchor, Vec2 position, float width);
/// A big flag over a name, both centred on `position`.
TeamLabel crest(Object& parent, std::string name, Vec2 position, float flagWidth, float nameWidth);

struct Fixture {
    TeamLabel first;
    Text& result;
    TeamLabel second;
};

/// Two teams on either side of a result, across the whole of `row`.
Fixture fixture(Object& row, float resultWidth);

/// The owl, who sways for as long as he shows.
Object& mascot(Object& parent, const Place& where, bool happy = true);
void soundWhenShown(Object& object, std::string_view sound, float volume = 1);
/// It falls from the top edge of `parent`.
ParticleSystem& confetti(Object& parent);

} // namespace cupLook

} // namespace tc
