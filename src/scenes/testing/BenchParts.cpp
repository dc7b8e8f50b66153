/*
 * Wraps the kit's panel, sentence and slider calls into the tray, label and slider row that the
 * benches are put together from.
 */
#include "scenes/testing/BenchParts.h"

#include "engine/ui/Slider.h"

#include <fmt/format.h>

namespace tc::benches {

using kit::literal;

namespace {

constexpr float kRow = 30;

} // namespace

Object& addTray(Object& canvas, float height) {
    return kit::panel(canvas, "Tray", place::band(0, height / 2 + 6, height, 6)).object();
}

Text& addLabel(Object& parent, std::string name, const std::string& text, const Place& where, float size) {
    return kit::sentence(parent, std::move(name), literal(text), where, size).aligned(Align::Start);
}

Slider& addSliderRow(Object& parent, const std::string& name, float y, Ref<Text>* readout) {
    Object& row = addRect(parent, name, place::band(1, y, kRow, 8));
    addLabel(row, "Label", name, place::fill(0, 0, 200, 0));
    Slider& slider = kit::slider(row, "Slider", place::fill(112, 4, 52, 4));
    Text& value = kit::sentence(row, "Value", literal(), place::right({-24, 0}, {48, kRow}), 12);
    // A caller that passes a readout gets the text to write itself. Without one the row prints the
    // slider's share with two decimals, so 0.5 reads 0.50, once now and again on each change.
    if (readout) {
        *readout = value;
    } else {
        const auto show = [&value](float share) { value.text = fmt::format("{:.2f}", share); };
        show(slider.value());
        slider.valueChanged.subscribe(value, show);
    }
    return slider;
}

} // namespace tc::benches
