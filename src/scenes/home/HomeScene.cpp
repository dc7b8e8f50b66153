#include "scenes/home/HomeScene.h"

#include "scenes/career/CareerMap.h"
#include "scenes/home/Economy.h"
#include "scenes/home/SettingsWindow.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Music.h"
#include "scenes/startup/LoadingScreen.h"
#include "scenes/startup/PlayerObject.h"

namespace tc {

void buildHome(World& world) {
    addDataSaver(world);
    kit::music(world.create("Music"), "Sound/BG_Football_Menu");
    addLoadingScreen(world);
    Object& canvas = kit::canvas(world);
    kit::backdrop(canvas);
    addCareerWindows(canvas, addCareerMap(canvas));
    const Economy economy = addEconomy(world);
    economy.bar.settingsButton.onClick(addSettingsWindow(economy.front), &Object::setActive, true);
}

} // namespace tc
