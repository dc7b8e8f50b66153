// A flip-book: shows its textures on a material one after another, for the life of the scene.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tc {

class animacion_crowd final : public Component {
public:
    MaterialPtr mainMat;
    std::vector<TexturePtr> sprites;
    /// The next texture to show.
    int startPhase = 0;
    /// Runs back and forth, showing each end once, instead of starting over.
    bool pingPong = false;
    /// Game seconds for each texture; 0 stands for 0.1.
    float speed = 0;

private:
    void start() override { startRoutine(flip()); }
    Routine flip();
};

} // namespace tc
