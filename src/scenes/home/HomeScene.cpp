#include "scenes/home/HomeScene.h"

#include "scenes/kit/Kit.h"

namespace tc {

void buildHome(World& world) {
    Object& canvas = kit::canvas(world);
    kit::backdrop(canvas);
}

} // namespace tc
