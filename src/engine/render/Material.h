#pragma once

#include "engine/render/Texture.h"

namespace tc {

enum class Blend {
    Opaque,
    Cutout, ///< Opaque where the alpha is above a half, and absent elsewhere.
    Transparent,
    Additive,
};

/// How a surface looks: its colour times its vertices' colours times its texture. Shared, and free to change.
struct Material {
    Color color = kWhite;
    TexturePtr texture = nullptr;
    Blend blend = Blend::Opaque;
    /// Unlit surfaces carry their light in their colours, and are much cheaper to draw in software.
    bool lit = true;
    bool doubleSided = false;
    /// Whether the texture tiles beyond 0..1, or its edge goes on.
    bool repeats = true;
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};
    /// Below 0 keeps a texture crisp at a slant, at the price of some shimmer.
    float mipBias = 0;
    /// The strength and the tightness of the key light's highlight.
    float specular = 0.08F;
    float shininess = 20;
    /// How much of the fill light catches the outline.
    float rim = 0.25F;
    /// Within the opaque and within the see-through surfaces, a lower queue is drawn first.
    int queue = 0;
    /// Off to show through whatever is in front.
    bool depthTest = true;

    bool seeThrough() const { return blend == Blend::Transparent || blend == Blend::Additive; }
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(Material material = {}) { return std::make_shared<Material>(std::move(material)); }

} // namespace tc
