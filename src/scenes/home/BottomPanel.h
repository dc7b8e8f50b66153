#pragma once

#include "engine/animation/AnimationClip.h"
#include "scenes/kit/Buttons.h"

namespace tc {

class BotWindowScript;
class CallBotWindow;

struct BottomPanel {
    /// The bar and its window.
    Object& root;
    CallBotWindow& bar;
    BotWindowScript& window;
    Object& tabs;
    /// Leads back to the hub; the scene binds it.
    Button& menuTab;
    Button& missionsTab;
    /// Empty pages of the window, for the career to fill.
    Object& stages;
    Object& missions;

    /// At the bar's right end. The tabs share its width evenly.
    Button& addTab(std::string name, std::string_view icon, const kit::Caption& caption) const;
};

BottomPanel addBottomPanel(Object& canvas);

/// Marks a button that leads to the wardrobe, for a player who has many coins. Its face holds a child "Icon".
void addCoinBadge(Button& button);

/// A bulb and a tip, which changes each time it is shown.
Object& addTip(Object& parent, const Place& where);
/// The tip's entrance, which cues `opened` as it begins, as a window's opening cues its sound.
AnimationClip tipOpening(std::function<void()> opened);

} // namespace tc
