// What tells the player where the points are and how many were won. Rectangles are in the goal's mouth, in metres.
#pragma once

#include "engine/render/Texture.h"

#include <functional>

namespace tc {

class MeshRenderer;
class Object;
class Text;

/// A faint pane with the area's points on it.
Object& addAreaSign(Object& parent, const std::string& name, const Rect& area, int points);
/// A hidden flash over an area. It fades by the alpha of its `MeshRenderer`'s material, which is its own.
Object& addAreaHighlight(Object& parent, const std::string& name, const Rect& area, int points);

struct PointsPopup {
    /// Carries the `Animation`, and stands just in front of the goal line.
    Object& root;
    Text& text;
    /// The burst behind the text, and the textures it can take.
    MeshRenderer& icon;
    TexturePtr blue;
    TexturePtr yellow;
    TexturePtr red;
    TexturePtr darkBlue;
};

/// Its clip calls `onFade` when the burst should start to fade, and `onFinished` at its end.
PointsPopup addPointsPopup(Object& parent, std::function<void()> onFade, std::function<void()> onFinished);

/// A hidden, pulsing glow along a post or the bar.
Object& addPostGlow(Object& parent, Vec3 from, Vec3 to);
/// A hidden label whose object's `Animation` makes it jump.
Text& addPostLabel(Object& parent, Vec3 position, int points);

} // namespace tc
