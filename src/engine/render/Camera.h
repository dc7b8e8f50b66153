// A view of the world, along its object's forward axis. It fills the screen, or draws a picture for the interface.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace tc {

class RenderTarget;

/// The light that a camera sees its lit materials by. Directions are those in which the light travels.
struct Lighting {
    Vec3 keyDirection{0.45F, -0.8F, 0.4F};
    Color key{0.78F, 0.70F, 0.56F};
    Vec3 fillDirection{-0.7F, -0.3F, -0.3F};
    Color fill{0.20F, 0.28F, 0.44F};
    /// Ambient light from above and from below.
    Color sky{0.50F, 0.52F, 0.62F};
    Color ground{0.28F, 0.34F, 0.28F};
    /// The key light's shadows, which fall on the plane y = `shadowHeight`.
    Color shadow{0.01F, 0.05F, 0.10F, 0.38F};
    float shadowHeight = 0.01F;
};

class Camera final : public Component {
public:
    /// The enabled camera whose object is tagged "MainCamera", if any.
    static Camera* main();

    /// Vertical, in degrees.
    float fieldOfView = 40;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClip = 0.3F;
    float farClip = 400;
    LayerMask layers = kAllLayers;
    /// Cameras draw from the lowest order up. Only the first on the screen fills it with its background.
    int drawOrder = 0;
    Color background = kBlack;
    Lighting lighting;

    /// Makes it draw into `picture()` in place of the screen; an empty size draws nothing.
    void setPictureSize(Size size) { pictureSize_ = size; }
    TexturePtr picture() const;

    Mat4 viewProjection() const;
    /// Pixels from the bottom left, and the distance ahead of the camera in z.
    Vec3 worldToScreen(Vec3 point) const;
    Ray screenPointToRay(Vec2 point) const;

private:
    friend class Renderer;

    void onEnable() override;
    void onDisable() override;
    Vec2 viewSize() const;
    Vec2 halfExtent() const;

    std::optional<Size> pictureSize_;
    std::shared_ptr<RenderTarget> target_;
};

} // namespace tc
