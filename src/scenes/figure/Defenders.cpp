#include "scenes/figure/Defenders.h"

#include "engine/scene/World.h"
#include "game/shooting/keeper/GoalKeeper.h"
#include "game/shooting/wall/Wall.h"

namespace tc {

Keeper buildKeeper() {
    Object& object = world().create("GoalKeeper");
    const Outfit outfit = makeOutfit();
    const Footballer body = addFootballer(object, outfit, FigureBuild::Keeper);
    return {object, object.add<GoalKeeper>(), body.rightHand, outfit};
}

Wall& buildWall(Object& leftPost, Object& rightPost) {
    auto& wall = world().create("Barrera").add<Wall>();
    wall._poleLeft = leftPost;
    wall._poleRight = rightPost;
    return wall;
}

} // namespace tc
