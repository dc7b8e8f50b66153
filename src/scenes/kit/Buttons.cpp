/*
 * Builds the kit's buttons in layers, from the back: shadow, lip, face and gloss. The other makers
 * go through blankButton and put their icon or label on the face, so that it belongs to the part
 * that `Button::face` points to. labelOf and setTone later find these parts again by their names,
 * "Label" and "Lip". makeTappable stands apart: it turns an existing object into a button without
 * any of the layers.
 */
#include "scenes/kit/Buttons.h"

#include "engine/assets/Assets.h"
#include "scenes/kit/Surfaces.h"

#include <array>

namespace tc::kit {

namespace {

// How far the lip shows beneath the face, in units.
constexpr float kLip = 4.5F;

Button& clicking(Object& object) {
    auto& control = object.add<Button>();
    control.sound = assets::sound("Sounds/click");
    return control;
}

// 42% of the button's height, at most 26: a button 50 high gets 21, and the limit takes over from
// a height of about 62.
float labelSize(const Button& button) { return std::min(button.rect().size().y * 0.42F, 26.0F); }

} // namespace

std::string_view iconOf(Currency currency) {
    // In the order of Currency's enumerators, whose values are the indices. A currency added there
    // needs an icon here, or `at` throws.
    constexpr std::array kIcons{"coin", "diamond", "heart", "fire"};
    return kIcons.at(static_cast<std::size_t>(currency));
}

Button& blankButton(Object& parent, std::string name, const Place& where, Gradient tone, float radius) {
    Object& root = addRect(parent, std::move(name), where);
    catchTouches(root);
    shape(root, "Shadow", place::fill(1, -2.5F, 1, 6), kWell.withAlpha(0.4F), radius).brush.softness = 5;
    shape(root, "Lip", place::fill(0, 0, 0, kLip), shadeOf(tone), radius);
    Button& control = clicking(root);
    // Must follow the lip, which it covers except for the lowest kLip units.
    control.face = shape(root, "Face", place::fill(0, kLip, 0, 0), tone, radius).object();
    const Vec2 size = rectOf(*control.face).size();
    // True when the corners are round enough to meet along the longer side. The size is that of
    // the face, which is kLip shorter than the button. A disc gets an oval shine, since the usual
    // gloss follows a rounded rectangle.
    const bool disc = radius * 2 >= std::max(size.x, size.y);
    if (disc) {
        shape(*control.face, "Gloss", {{0.2F, 0.54F}, {0.8F, 0.94F}}, {kWhite.withAlpha(0.4F), kWhite.withAlpha(0.06F)},
              kRound);
    } else {
        gloss(*control.face, std::max(radius - 3, 2.0F));
    }
    return control;
}

Button& button(Object& parent, std::string name, const Caption& caption, const Place& where, Gradient tone) {
    Button& control = blankButton(parent, std::move(name), where, tone);
    title(*control.face, "Label", caption, place::fill(7, 1, 7, 1), labelSize(control));
    return control;
}

Button& iconButton(Object& parent, std::string name, std::string_view icon, const Place& where, Gradient tone,
                   float radius) {
    Button& control = blankButton(parent, std::move(name), where, tone, radius);
    kit::icon(*control.face, "Icon", icon, {Vec2{0.16F}, Vec2{0.84F}});
    return control;
}

Button& labelledButton(Object& parent, std::string name, std::string_view icon, const Caption& caption,
                       const Place& where, Gradient tone) {
    Button& control = blankButton(parent, std::move(name), where, tone);
    // Two thirds, roughly, of the face's height, not the button's. For a button 46 high that is
    // 41.5 * 0.66, about 27.4; the icon then spans 8 to 35.4 from the left and the label begins
    // one unit after it.
    const float side = (control.rect().size().y - kLip) * 0.66F;
    kit::icon(*control.face, "Icon", icon, place::left({8 + side / 2, 0}, Vec2{side}));
    title(*control.face, "Label", caption, place::fill(side + 9, 1, 7, 1), labelSize(control));
    return control;
}

Button& priceButton(Object& parent, std::string name, Currency currency, int price, const Place& where, Gradient tone) {
    Button& control =
        labelledButton(parent, std::move(name), iconOf(currency), literal(std::to_string(price)), where, tone);
    // Keeps a long price on one line.
    labelOf(control).style.wraps = false;
    return control;
}

Button& closeButton(Object& parent, const Place& where) {
    return iconButton(parent, "Close", "cross", where, kRed, kRound);
}

Button& makeTappable(Object& object) {
    catchTouches(object);
    Button& control = clicking(object);
    control.heldChanged.subscribe(object, [&object](bool held) {
        constexpr float kDip = 0.94F;
        // Scales by a factor and back by its inverse, so the object returns to whatever scale it
        // had, not to 1. This relies on each press being followed by one release.
        object.setLocalScale(object.localScale() * (held ? kDip : 1 / kDip));
    });
    return control;
}

Text& labelOf(const Button& button) {
    // Needs a button whose face has a "Label", as button, labelledButton and priceButton make;
    // blankButton and iconButton add none.
    return Ref { button.face->find("Label") } -> require<Text>();
}

void setTone(const Button& button, Gradient tone) {
    // Face and lip are coloured separately and must change together, the lip in the darker shade.
    // A button from makeTappable has neither.
    button.face->require<Image>().brush.fill = tone;
    Ref { button.object().find("Lip") } -> require<Image>().brush.fill = shadeOf(tone);
}

} // namespace tc::kit
