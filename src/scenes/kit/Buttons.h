// Buttons: a glossy face on a darker lip. Put anything else that a button shows under its `face`.
#pragma once

#include "engine/ui/Button.h"
#include "scenes/kit/Labels.h"

namespace tc::kit {

enum class Currency { Coins, Diamonds, Hearts, Fireballs };

/// The name of the currency's icon.
std::string_view iconOf(Currency currency);

/// With nothing on its face.
Button& blankButton(Object& parent, std::string name, const Place& where, Gradient tone = kGreen, float radius = 12);
/// Its text is "Face/Label".
Button& button(Object& parent, std::string name, const Caption& caption, const Place& where, Gradient tone = kGreen);
/// Its picture is "Face/Icon".
Button& iconButton(Object& parent, std::string name, std::string_view icon, const Place& where, Gradient tone = kBlue,
                   float radius = 12);
/// An icon, and then a text.
Button& labelledButton(Object& parent, std::string name, std::string_view icon, const Caption& caption,
                       const Place& where, Gradient tone = kGreen);
Button& priceButton(Object& parent, std::string name, Currency currency, int price, const Place& where,
                    Gradient tone = kGreen);
/// The red disc with a cross.
Button& closeButton(Object& parent, const Place& where);
/// Makes a button of something that has a look of its own: it dips and clicks, but gets no face or lip.
Button& makeTappable(Object& object);

Text& labelOf(const Button& button);
void setTone(const Button& button, Gradient tone);

} // namespace tc::kit
