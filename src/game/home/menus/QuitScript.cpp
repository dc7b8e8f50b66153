/*
 * The back key either opens a window that asks for confirmation or quits at once, depending on
 * which of the two components is in the scene.
 */
#include "game/home/menus/QuitScript.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/DataSaver.h"
#include "game/core/Localization.h"
#include "platform/device/Device.h"

namespace tc {

void QuitScript::update() {
    if (!Input::keyPressed("back")) return;
    AskingText->text = localized("Exit.Desc");
    AskingWindow->setActive(true);
}

void QuitScript::PlayerQuits() const {
    AskingText->text = localized("Exit.Bye");
    // With the buttons hidden, the farewell can no longer be answered or confirmed twice.
    for (const Button* button : AskingWindow->getAllInChildren<Button>()) button->object().setActive(false);
    DataSaver::instance->SaveData();
    DataSaver::instance->ScheduleNotifications();
    Device::quit();
}

void QuitOnEscapeOrBack::update() {
    if (Input::keyPressed("back")) Device::quit();
}

} // namespace tc
