/*
 * The first carrier becomes `instance` and is kept; a later one finds it set and destroys itself.
 */
#include "game/career/LevelData.h"

#include "engine/scene/World.h"

namespace tc {

void LevelData::awake() {
    if (instance) {
        world().destroy(object());
        return;
    }
    instance = this;
    world().keep(object());
}

} // namespace tc
