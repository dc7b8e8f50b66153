#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "scenes/kit/Labels.h"

namespace tc::kit {

/// A scroll view with an empty "Content" child of this length, which starts at the top or the left.
ScrollView& scrollView(Object& parent, std::string name, const Place& where, Axis axis, float length);
/// A scroll view that lines up whatever is added to its content.
ScrollView& list(Object& parent, std::string name, const Place& where,
                 LayoutGroup::Flow flow = LayoutGroup::Flow::Column, float spacing = 6);

Slider& slider(Object& parent, std::string name, const Place& where);
/// A bar whose `size` shows the progress. It takes no touches.
Scrollbar& progressBar(Object& parent, std::string name, const Place& where, Gradient tone = kGold);
InputField& inputField(Object& parent, std::string name, const Caption& hint, const Place& where);

} // namespace tc::kit
