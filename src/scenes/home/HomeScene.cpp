#include "scenes/home/HomeScene.h"

#include "scenes/kit/Kit.h"
#include "scenes/startup/LoadingScreen.h"
#include "scenes/startup/PlayerObject.h"

namespace tc {

void buildHome(World& world) {
    addDataSaver(world);
    addLoadingScreen(world);
    Object& canvas = kit::canvas(world);
    kit::backdrop(canvas);
}

} // namespace tc
