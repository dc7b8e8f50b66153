#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Widget.h"

namespace tc {

/// Confetti and sparks in the interface: adds a particle system to its object, in layout units, and draws it.
/// Without a picture the particles are slips of paper.
class ParticleView final : public Graphic {
public:
    explicit ParticleView(ParticleSettings settings, TexturePtr picture = nullptr);

    TexturePtr sprite;
    bool additive = false;

    ParticleSystem& particles() const { return *particles_; }
    void paint(Painter& painter) override;
    Texture* picture() const override { return sprite.get(); }

private:
    Ref<ParticleSystem> particles_;
};

} // namespace tc
