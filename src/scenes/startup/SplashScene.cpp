#include "scenes/startup/SplashScene.h"

#include "scenes/kit/Kit.h"

namespace tc {

void buildSplash(World& world) {
    Object& canvas = kit::canvas(world);
    kit::backdrop(canvas);
    kit::logo(canvas, place::centre({0, 90}, {280, 150}));
}

} // namespace tc
