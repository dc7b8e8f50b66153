/*
 * Builds scrolling, sliding and typing controls out of the kit's plain shapes and texts. Each
 * function makes the drawn parts as children and gives the control component references to them,
 * so the component works on parts that it did not make. A list is a scroll view with a layout
 * group on its content, and both the slider and the progress bar borrow the filling of a bar.
 */
#include "scenes/kit/Controls.h"

#include "scenes/kit/Surfaces.h"

namespace tc::kit {

ScrollView& scrollView(Object& parent, std::string name, const Place& where, Axis axis, float length) {
    auto& view = addRect(parent, std::move(name), where).add<ScrollView>(axis);
    // The pivot lies on the edge where reading starts, so a change of length moves the far edge
    // and leaves the start in place.
    const Place content = axis == kVertical ? place::band(1, 0, length).pivoted({0.5F, 1})
                                            : Place{{0, 0}, {0, 1}, {0, 0}, {length, 0}, {0, 0.5F}};
    view.content = rectOf(addRect(view.object(), "Content", content));
    return view;
}

ScrollView& list(Object& parent, std::string name, const Place& where, LayoutGroup::Flow flow, float spacing) {
    ScrollView& view =
        scrollView(parent, std::move(name), where, flow == LayoutGroup::Flow::Row ? kHorizontal : kVertical, 0);
    // The content was made with a length of 0; fitsContent leaves its length to the items.
    auto& group = view.content->object().add<LayoutGroup>(flow, spacing);
    group.padding = spacing;
    group.fitsContent = true;
    return view;
}

Slider& slider(Object& parent, std::string name, const Place& where) {
    Object& root = addRect(parent, std::move(name), where);
    catchTouches(root);
    auto& control = root.add<Slider>();
    control.fill = bar(root, "Track", place::band(0.5F, 0, 12), kBlue).rect();
    control.handle = shape(root, "Handle", place::left({}, {22, 22}), {kWhite, kMist}, kRound).outlined(kInk, 2).rect();
    return control;
}

Scrollbar& progressBar(Object& parent, std::string name, const Place& where, Gradient tone) {
    Image& filling = bar(parent, std::move(name), where, tone);
    // The filling's parent is the well that bar() named, so the component sits on the named object
    // and uses the filling as its handle.
    auto& control = filling.object().parent()->add<Scrollbar>();
    control.handle = filling.rect();
    control.size = 0;
    control.interactable = false;
    return control;
}

InputField& inputField(Object& parent, std::string name, const Caption& hint, const Place& where) {
    Image& hollow = well(parent, std::move(name), where, 10).outlined(kPanelEdge, 1.2F);
    hollow.raycastTarget = true;
    Object& root = hollow.object();
    auto& field = root.add<InputField>();
    const Place line = place::fill(10, 2, 10, 2);
    field.placeholder = sentence(root, "Hint", hint, line, 15).aligned(Align::Start).colored(kGrey.top).object();
    // Hint and text share one place, so the typed words stand just where the hint stood.
    field.label = sentence(root, "Text", literal(), line, 15).aligned(Align::Start);
    field.label->style.wraps = false;
    field.caret = shape(field.label->object(), "Caret", place::left({}, {1.5F, 18}), kWhite).rect();
    return field;
}

} // namespace tc::kit
