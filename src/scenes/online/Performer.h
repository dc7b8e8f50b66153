// What the online panel and the online match share to present a player.
#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "scenes/figure/Footballer.h"

namespace tc {

class Text;

/// Makes the object a footballer who waits, or, as his `Animator` is told, celebrates ("Victory") or hangs his
/// head ("Defeated").
Footballer addPerformer(Object& object, const Outfit& outfit);

/// A line for a nick, which keeps its own capitals.
Text& addNick(Object& parent, const Place& where, float size);

/// Runs a 3D stage for only as long as the view onto it shows.
class Backstage final : public Component {
public:
    Ref<Object> stage;

private:
    void onEnable() override { stage->setActive(true); }
    void onDisable() override {
        if (stage) stage->setActive(false);
    }
};

} // namespace tc
