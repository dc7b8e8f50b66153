// Materials for scenery that carries its light in its colours.
#pragma once

#include "engine/render/MeshRenderer.h"

namespace tc {

inline MaterialPtr unlit(TexturePtr texture = nullptr, Blend blend = Blend::Opaque) {
    return makeMaterial({.texture = std::move(texture), .blend = blend, .lit = false});
}

/// For a picture that is not tiled, and shows from both sides.
inline MaterialPtr unlitSprite(TexturePtr texture, Blend blend = Blend::Transparent) {
    return makeMaterial(
        {.texture = std::move(texture), .blend = blend, .lit = false, .doubleSided = true, .repeats = false});
}

/// White, fading from its middle to nothing at its edge.
inline TexturePtr paintSoftSpot() {
    return Texture::paint({64, 64}, [](Vec2 at) {
        return kWhite.withAlpha(glm::smoothstep(0.0F, 1.0F, 1 - glm::length(at * 2.0F - 1.0F)));
    });
}

inline MeshRenderer& addMesh(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material) {
    return parent.addChild(std::move(name)).add<MeshRenderer>(std::move(mesh), std::move(material));
}

} // namespace tc
