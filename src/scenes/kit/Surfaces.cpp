/*
 * Draws the passive pieces of a screen: boxes, pictures, lights, bars, badges and ribbons. They
 * come down to shape() for a gradient box or picture() for a texture, and the larger pieces are
 * small trees of these under one named object. Some functions answer an inner part and not the
 * outermost one, so callers climb with parent() to reach the whole. The depth of those trees is
 * therefore something that callers rely on.
 */
#include "scenes/kit/Surfaces.h"

#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "scenes/kit/Clips.h"

namespace tc::kit {

Object& canvas(World& world, std::string name, int order) {
    return world.create(std::move(name)).add<Canvas>(order).object();
}

Image& shape(Object& parent, std::string name, const Place& where, Gradient fill, float radius) {
    return addRect(parent, std::move(name), where).add<Image>(fill, radius);
}

Image& picture(Object& parent, std::string name, std::string_view path, const Place& where) {
    return addRect(parent, std::move(name), where).add<Image>(path.empty() ? nullptr : assets::texture(path));
}

Image& icon(Object& parent, std::string name, std::string_view icon, const Place& where) {
    return picture(parent, std::move(name), "Icons/" + std::string{icon}, where);
}

Image& panel(Object& parent, std::string name, const Place& where) {
    Image& body = shape(parent, std::move(name), where, kPanel, 20).outlined(kPanelEdge, 2);
    body.raycastTarget = true;
    return body;
}

Image& card(Object& parent, std::string name, const Place& where) {
    return shape(parent, std::move(name), where, {Color::hex(0x2C57B2), Color::hex(0x214595)}, 12)
        .outlined(Color::hex(0x4672D2), 1.2F);
}

Image& well(Object& parent, std::string name, const Place& where, float radius) {
    return shape(parent, std::move(name), where, {kWell.withAlpha(0.92F), kInk.withAlpha(0.86F)}, radius);
}

Image& shadow(Object& parent, const Place& where, float radius) {
    Place below = where;
    below.position.y -= 5;
    Image& soft = shape(parent, "Shadow", below, kWell.withAlpha(0.5F), radius);
    soft.brush.softness = 14;
    return soft;
}

Image& glow(Object& parent, const Place& where, Color color) {
    Image& light = picture(parent, "Glow", "Kit/glow", where);
    light.fit = Image::Fit::Stretch;
    light.color = color;
    return light;
}

Image& rays(Object& parent, const Place& where, Color color) {
    Image& light = picture(parent, "Rays", "Kit/rays", where);
    light.color = color;
    // One turn takes 24 s, or 15 degrees a second; -360 looks the same as 0, so the loop has no
    // visible jump.
    playWhenShown(light.object(), AnimationClip{"Turn"}.spin({{0, 0}, {24, -360}}).looping());
    return light;
}

void gloss(Object& surface, float radius) {
    // Covers the part above 0.52 of the height, a little inset: on a face of 100 by 40 the shine
    // is 93 wide and 16.8 high (0.48 * 40 - 2.4).
    shape(surface, "Gloss", {{0, 0.52F}, {1, 1}, {0, -1.2F}, {-7, -2.4F}},
          {kWhite.withAlpha(0.38F), kWhite.withAlpha(0.1F)}, radius);
}

Image& bar(Object& parent, std::string name, const Place& where, Gradient tone) {
    // The name goes to the well and the answer is its child, so the parent of a bar's filling is
    // the named object.
    return shape(well(parent, std::move(name), where).object(), "Fill", place::fill(2), tone, kRound);
}

Text& counter(Object& parent, std::string name, std::string_view icon, const Place& where) {
    Object& hollow = well(parent, std::move(name), where).object();
    // The measures come from the height given in the place, so it must be a fixed one: 20 gives an
    // icon of 16, a text size of 11.2 and a margin of 20 on the left, where the icon sits.
    const float height = where.size.y;
    kit::icon(hollow, "Icon", icon, place::left({height * 0.55F, 0}, Vec2{height * 0.8F}));
    Text& number = title(hollow, "Value", literal("0"), place::fill(height, 0, height * 0.3F, 0), height * 0.56F);
    number.style.wraps = false;
    return number;
}

Text& badge(Object& parent, std::string text, Gradient tone) {
    Object& disc =
        shape(parent, "Badge", place::topRight({-4, -4}, {21, 21}), tone, kRound).outlined(kWhite, 1.6F).object();
    Text& mark = sentence(disc, "Text", literal(std::move(text)), place::fill(1.5F), 13);
    mark.style.wraps = false;
    return mark;
}

Text& ribbon(Object& parent, std::string name, const Caption& caption, const Place& where, Gradient tone) {
    Object& banner = addRect(parent, std::move(name), where);
    // A ribbon 44 high gets tails of 44 by 35.2. They are added before the lip and the face, which
    // therefore cover their inner ends.
    const Vec2 tail = Vec2{1, 0.8F} * where.size.y;
    picture(banner, "LeftTail", "Kit/ribbon-tail", place::left({-tail.x * 0.02F, -8}, tail)).color =
        shadeOf(tone).shaded(1.2F);
    Image& right = picture(banner, "RightTail", "Kit/ribbon-tail", place::right({tail.x * 0.02F, -8}, tail));
    right.color = shadeOf(tone).shaded(1.2F);
    // Reads the texture from right to left, so one picture of a tail serves both ends.
    right.brush.uv = {{1, 0}, {0, 1}};
    shape(banner, "Lip", place::fill(0, -3.5F, 0, 3.5F), shadeOf(tone), 8);
    Object& face = shape(banner, "Face", place::fill(), tone, 8).object();
    gloss(face, 6);
    return title(face, "Title", caption, place::fill(10, 2, 10, 0), where.size.y * 0.52F);
}

Image& backdrop(Object& parent) {
    Image& stadium = picture(parent, "Backdrop", "Kit/backdrop", place::fill());
    stadium.fit = Image::Fit::Cover;
    stadium.bleed = Bleed::Screen;
    return stadium;
}

Object& logo(Object& parent, const Place& where) {
    Object& holder = addRect(parent, "Logo", where);
    picture(holder, "Name", "Kit/logo", place::fill());
    const float ball = where.size.x * 0.215F;
    icon(holder, "Ball", "ball", place::at({0.79F, 0.76F}, {}, Vec2{ball}));
    return holder;
}

} // namespace tc::kit
