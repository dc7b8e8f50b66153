// Dresses the stadium for the career stage that the player has reached: crowd, flags, smoke and the keeper's kit.
// Every list "by stage" holds one entry for each dressing; later stages go round them again.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tc {

class ParticleSystem;
class animacion_crowd;

class stageManager final : public Component {
public:
    struct Perstage {
        std::vector<TexturePtr> textures;
    };

    /// It starts before the flip-books, which count their textures when they start.
    stageManager() { setOrder(-1); }

    Ref<animacion_crowd> crowdMaterial;
    Ref<animacion_crowd> banderasMaterial;
    std::vector<Perstage> crowdTextures;
    std::vector<Perstage> banderasTextures;
    std::vector<Ref<ParticleSystem>> greenSmoke;
    std::vector<Ref<ParticleSystem>> yellowSmoke;
    std::vector<Color> greenSmokeColors;
    std::vector<Color> yellowSmokeColors;
    /// Each stage has a texture for each of the keeper's materials.
    std::vector<MaterialPtr> goalKeeperMaterial;
    std::vector<Perstage> goalkeeperTex;

private:
    void start() override;
    int stage() const;
};

} // namespace tc
