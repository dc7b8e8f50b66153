// The root of a tree of widgets, drawn over the world.
//
// A 9:16 screen is 338 by 600 layout units. A taller screen adds height; a wider one adds width up to 3:4,
// beyond which the canvas is a centred column. The interface has a world of its own, in which flying icons move:
// its origin is the middle of the screen, and 600 layout units are 100 of its units.
#pragma once

#include "engine/render/Renderable.h"
#include "engine/ui/Widget.h"

namespace tc {

class Canvas final : public Widget {
public:
    static constexpr float kWorldPerUnit = 100.0F / 600;

    /// Canvases with a higher order are drawn later and touched first.
    explicit Canvas(int order = 0);

    int sortingOrder;

    /// The whole screen, in the interface's world.
    static Rect screenRect();
    static Vec2 screenToWorld(Vec2 pixels);
    static Vec2 worldToScreen(Vec2 point);

    using Visitor = std::function<void(Graphic&, const Inherited&)>;
    /// Every graphic that is switched on, from the back to the front.
    static void visitAll(const Visitor& visitor);
    /// The object whose graphic would catch a touch at this point of the interface's world.
    static Object* objectAt(Vec2 point);

    static void fitAll();
    static void paintAll(Painter& painter, Size targetSize);

private:
    void onEnable() override;
    void onDisable() override { Roster<Canvas>::leave(*this); }
    void fit();
};

/// Sprites and text in the 3D world: draws the graphics on and below its object, in its plane, seen from -z.
/// Scale the object to turn layout units into metres.
class WorldCanvas final : public Renderable {
public:
    /// Turns it to face whichever camera draws it.
    bool facesCamera = false;
    /// Only `queue` and `depthTest` count.
    Material material{.blend = Blend::Transparent};

    void submit(DrawList& list) override;
};

} // namespace tc
