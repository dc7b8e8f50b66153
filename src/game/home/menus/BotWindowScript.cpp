/*
 * Switches one window between the bottom bar's tabs. CallMe takes tab presses and close requests
 * alike, and show swaps the visible content. The animated close starts in closeWindow, which goes
 * back through CallMe so that the open flag and the closed event change in one place, then
 * switches the window off 0.8 seconds later if canDisable still holds.
 */
#include "game/home/menus/BotWindowScript.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/DataSaver.h"
#include "game/core/Localization.h"

namespace tc {

void CallBotWindow::start() { DataSaver::instance->intentosNivel = 0; }

void CallBotWindow::CallMe(int ClickedContent) {
    Object& window = BotWindow->object();
    // ActualContetnt keeps its value after a close, so WindowOn must tell a repeated press from a
    // reopening.
    const bool pressedAgain = WindowOn && ClickedContent == ActualContetnt;
    if (ClickedContent == kCloseRequest || pressedAgain) {
        if (pressedAgain) window.setActive(false);
        hideContents();
        // Clearing the flag as it is read keeps a second close request from raising the event
        // again.
        if (std::exchange(WindowOn, false)) onClosed.raise();
        return;
    }

    window.setActive(true);
    if (!std::exchange(WindowOn, true)) {
        window.require<Animation>().play();
        BotWindow->StopIt();
    }
    show(ClickedContent);
}

void CallBotWindow::show(int tab) {
    hideContents();
    ActualContetnt = tab;
    iconImage->sprite = icons.at(tab);
    showTitle();
    const Ref<Object>& content = Content.at(tab);
    if (!content) return;
    if (auto* list = content->getInChildren<ScrollView>(); list && tab == kMissions) list->setNormalizedPosition(1);
    content->setActive(true);
}

void CallBotWindow::showTitle() const {
    constexpr std::array kTitles{"Title.Travels", "Title.Missions", "Title.Statistics"};
    // Tab 2 reads title 2 - 1 = 1, "Title.Missions"; kFourth leaves the previous title standing.
    if (ActualContetnt >= kTravels && ActualContetnt <= kStatistics)
        title->text = localized(kTitles.at(ActualContetnt - kTravels));
}

void CallBotWindow::hideContents() const {
    for (const auto& content : Content) {
        if (content) content->setActive(false);
    }
}

void BotWindowScript::closeWindow() {
    if (!object().activeInHierarchy()) return;
    callin->CallMe(CallBotWindow::kCloseRequest);
    canDisable = true;
    object().require<Animation>().play("BotWindowOut");
    after(0.8F, [this] {
        for (const auto& button : butts) button->interactable = true;
        if (canDisable) object().setActive(false);
    });
}

} // namespace tc
