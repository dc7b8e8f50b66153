/*
 * Answers what is on screen and where a finger would land, using the canvas's own walk over its
 * graphics and the pointer's own hit tests. `describeScreen` lists everything visible, while
 * `isShown`, `placeOf` and `pointToTap` look up one object by path. Rectangles and points meant
 * for the driver's user are fractions of the screen; `placeOf` alone returns canvas units.
 */
#include "ScreenView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

namespace tc {

namespace {

// Canvas points are measured from the middle of the screen. On a canvas of 1000 by 500, (250,
// -125) becomes (0.75, 0.25).
Vec2 toFraction(Vec2 point) { return point / Canvas::screenRect().size() + 0.5F; }

Json describe(const Rect& rect) {
    // Four decimals, worked out in double so that the JSON prints 0.1235 without a float's
    // trailing digits.
    const auto rounded = [](float value) { return std::round(double{value} * 1e4) / 1e4; };
    const Vec2 corner = toFraction(rect.min);
    // A size is only scaled; the shift by a half in `toFraction` is for positions.
    const Vec2 size = rect.size() / Canvas::screenRect().size();
    return {rounded(corner.x), rounded(corner.y), rounded(size.x), rounded(size.y)};
}

bool onScreen(const Graphic& graphic, const Inherited& state) {
    // Without a clip the window is the whole screen; with one, it is the part of the clip that
    // lies on screen.
    const Rect window = state.clip.value_or(Canvas::screenRect()).clippedTo(Canvas::screenRect());
    return state.tint.a > 0.01F && !graphic.rect().worldRect().clippedTo(window).empty();
}

bool tappable(const Control& control) {
    const Vec2 centre = control.rect().worldRect().centre();
    return Canvas::screenRect().contains(centre) && Pointer::controlAt(centre) == &control;
}

// Joins the active, non-empty texts with spaces: "Play" and "x2" give "Play x2".
std::string labelOf(const Object& object) {
    std::string label;
    for (const Text* text : object.getAllInChildren<Text>()) {
        if (text->activeAndEnabled() && !text->text.empty()) label += (label.empty() ? "" : " ") + text->text;
    }
    return label;
}

} // namespace

Json describeScreen() {
    Json buttons = Json::array();
    Json texts = Json::array();
    std::vector<const Control*> listed;
    Canvas::visitAll([&](Graphic& graphic, const Inherited& state) {
        if (!onScreen(graphic, state)) return;
        auto* text = dynamic_cast<Text*>(&graphic);
        // The text's own alpha is tested besides the inherited tint that `onScreen` looks at.
        if (text && !text->text.empty() && text->color.a > 0.01F) {
            texts.push_back({{"path", text->object().path()},
                             {"text", text->text},
                             {"rect", describe(text->rect().worldRect())},
                             {"fits", text->fits()}});
        }
        // Controls are found through the graphics that take touches. Several graphics may lead to
        // one control, hence the check against `listed`; scroll views are left out.
        const auto* control = graphic.raycastTarget ? graphic.object().getInParents<Control>() : nullptr;
        if (control && !dynamic_cast<const ScrollView*>(control) && std::ranges::count(listed, control) == 0)
            listed.push_back(control);
    });
    for (const Control* control : listed) {
        buttons.push_back({{"path", control->object().path()},
                           {"label", labelOf(control->object())},
                           {"rect", describe(control->rect().worldRect())},
                           {"tappable", tappable(*control)}});
    }
    return {{"buttons", buttons}, {"texts", texts}};
}

bool isShown(const std::string& path) {
    const Object* object = world().find(path);
    // An object outside a canvas, or with no graphic in it, can't be judged by what is drawn, so
    // being found is enough.
    if (!object || !object->getInParents<Canvas>() || !object->getInChildren<Graphic>()) return object != nullptr;
    bool seen = false;
    Canvas::visitAll([&](const Graphic& graphic, const Inherited& state) {
        seen = seen || (graphic.object().isWithin(*object) && onScreen(graphic, state));
    });
    return seen;
}

// The place may lie partly or wholly off screen; nothing is tested for visibility.
std::optional<Rect> placeOf(const std::string& path) {
    const Object* object = world().find(path);
    const RectTransform* rect = object ? object->get<RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    return rect->worldRect();
}

Vec2 pointToTap(const std::string& path) {
    const Object* object = world().find(path);
    const RectTransform* rect = object ? object->get<RectTransform>() : nullptr;
    if (!rect) throw Refusal{path + " is not shown"};

    const Vec2 centre = rect->worldRect().centre();
    // A centre beyond the screen's edge counts as touching nothing and is refused below.
    const Object* touched = Canvas::screenRect().contains(centre) ? Canvas::objectAt(centre) : nullptr;
    if (!touched) throw Refusal{path + " takes no touch"};

    // The control may sit above the object, so the path of a label inside a button taps that
    // button.
    const Control* control = object->getInParents<Control>();
    if (control && !control->interactable) throw Refusal{path + " is switched off"};
    // With a control, the pointer must find that same control at the centre. Without one, the
    // topmost object there must be the object itself or lie within it.
    const bool reached = control ? Pointer::controlAt(centre) == control : touched->isWithin(*object);
    if (!reached) throw Refusal{path + " is covered by " + touched->path()};
    return toFraction(centre);
}

} // namespace tc
