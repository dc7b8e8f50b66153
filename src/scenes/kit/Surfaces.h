// What is only looked at: panels, pictures, bars and badges.
#pragma once

#include "engine/ui/Image.h"
#include "scenes/kit/Labels.h"

namespace tc {
class World;
}

namespace tc::kit {

/// A corner radius that makes any box a pill or a disc.
inline constexpr float kRound = 1000;

Object& canvas(World& world, std::string name = "Canvas", int order = 0);

Image& shape(Object& parent, std::string name, const Place& where, Gradient fill, float radius = 0);
/// A stored texture, kept in proportion.
Image& picture(Object& parent, std::string name, std::string_view path, const Place& where);
/// The picture `Icons/<icon>`.
Image& icon(Object& parent, std::string name, std::string_view icon, const Place& where);

/// The blue body of a window. It catches touches.
Image& panel(Object& parent, std::string name, const Place& where);
/// A lighter tile on a panel: a row of a list, an item of a shop.
Image& card(Object& parent, std::string name, const Place& where);
/// A dark hollow for a counter or a bar.
Image& well(Object& parent, std::string name, const Place& where, float radius = kRound);
/// A soft shadow for a box that will be added at the same place.
Image& shadow(Object& parent, const Place& where, float radius);
/// A pool of light, to put behind a reward.
Image& glow(Object& parent, const Place& where, Color color = kGold.top);
/// Slowly turning rays, to put behind a great reward.
Image& rays(Object& parent, const Place& where, Color color = kGold.top);
/// The shine across the upper half of `surface`.
void gloss(Object& surface, float radius);

/// A bar in a well. Answers the filling, whose `fillAmount` shows the progress.
Image& bar(Object& parent, std::string name, const Place& where, Gradient tone = kGold);
/// A well with an icon at its left end. Answers the number.
Text& counter(Object& parent, std::string name, std::string_view icon, const Place& where);
/// A small red disc on the parent's top right corner. Answers its text; the badge is that text's parent.
Text& badge(Object& parent, std::string text = "!", Gradient tone = kRed);
/// A banner with folded ends. Answers its title.
Text& ribbon(Object& parent, std::string name, const Caption& caption, const Place& where, Gradient tone = kRed);

/// The floodlit stadium, out of focus, over the whole screen.
Image& backdrop(Object& parent);
/// The game's name. It is drawn 280 by 150, and scaled to the width of its place.
Object& logo(Object& parent, const Place& where);

} // namespace tc::kit
