/*
 * Walks trees of widgets from back to front, and uses that one walk for painting, for finding what
 * a touch hits and for gathering textures. visit() carries the inherited tint, clip and
 * touchability down by value and hands graphics to a callback. Sizes start as screen pixels,
 * become layout units, and then the interface's world units.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/World.h"

namespace tc {

namespace {

constexpr Vec2 kDesignSize{337.5F, 600};
constexpr float kWidestColumn = 450;

Vec2 screenInUnits() {
    const Vec2 pixels = Screen::size();
    // The larger ratio wins, so neither side falls below the design size: 1080 by 2400 pixels give
    // 337.5 by 750 units, and 1536 by 2048 give 450 by 600.
    return pixels * std::max(kDesignSize.x / pixels.x, kDesignSize.y / pixels.y);
}

void visit(const Object& object, Inherited state, const Canvas::Visitor& visitor) {
    if (!object.activeSelf()) return;
    const auto forEachWidget = [&object](const auto& action) {
        for (int i = 0; i < object.componentCount(); ++i) {
            auto* widget = dynamic_cast<Widget*>(&object.component(i));
            if (widget && widget->enabled()) action(*widget);
        }
    };
    // Effects come in a pass of their own, so a graphic gets the full state even when the widget
    // that changes it comes later on the object. The state is this call's copy, so siblings do not
    // see the change.
    forEachWidget([&](const Widget& widget) { widget.affect(state); });
    forEachWidget([&](Widget& widget) {
        if (auto* graphic = dynamic_cast<Graphic*>(&widget)) visitor(*graphic, state);
    });
    for (int i = 0; i < object.childCount(); ++i) visit(object.child(i), state, visitor);
}

void paint(Painter& painter, Graphic& graphic, const Inherited& state, const Mat4& matrix) {
    if (state.tint.a * graphic.color.a <= 0) return;
    painter.setTransform(matrix);
    painter.setTint(state.tint);
    graphic.paint(painter);
}

/// A picture can be new to the screen only when one has been made, or something enabled, since the last look.
bool mayShowNewPictures() {
    static std::pair<std::uint64_t, std::uint64_t> seen;
    const std::pair now{Texture::madeSoFar(), world().enablings()};
    return std::exchange(seen, now) != now;
}

} // namespace

Canvas::Canvas(int order) : sortingOrder(order) {
    object().setLocalScale(kWorldPerUnit);
    fit();
}

void Canvas::onEnable() {
    Roster<Canvas>::enter(*this);
    fit();
}

void Canvas::fit() {
    const Vec2 size{std::min(screenInUnits().x, kWidestColumn), screenInUnits().y};
    if (size != rect().sizeDelta()) rect().setSizeDelta(size);
}

void Canvas::fitAll() {
    for (Canvas* canvas : Roster<Canvas>::all()) canvas->fit();
}

Rect Canvas::screenRect() { return Rect::around({}, screenInUnits() * kWorldPerUnit); }
Vec2 Canvas::screenToWorld(Vec2 pixels) { return screenRect().at(pixels / Vec2{Screen::size()}); }
// The world's origin is the middle of the screen, hence the half: {0, 0} on 1080 by 1920 pixels
// gives {540, 960}.
Vec2 Canvas::worldToScreen(Vec2 point) { return (point / screenRect().size() + 0.5F) * Vec2{Screen::size()}; }

void Canvas::visitAll(const Visitor& visitor) {
    std::vector<Canvas*> canvases = Roster<Canvas>::all();
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    for (const Canvas* canvas : canvases) visit(canvas->object(), {}, visitor);
}

Object* Canvas::objectAt(Vec2 point) {
    Object* front = nullptr;
    visitAll([&](const Graphic& graphic, const Inherited& state) {
        if (!graphic.raycastTarget || !state.touchable || (state.clip && !state.clip->contains(point))) return;
        Object& object = graphic.object();
        const bool hit = object.worldScale().x > 0 && graphic.area().contains(object.pointToLocal({point, 0}));
        // Visits run from back to front, so a later hit replaces an earlier one and the frontmost
        // remains.
        if (hit && world().runs(object)) front = &object;
    });
    return front;
}

void Canvas::paintAll(Painter& painter, Size targetSize) {
    const Rect screen = screenRect();
    // Rows that are scrolled well out of a long list cost nothing.
    const auto outOfSight = [&screen](const Graphic& graphic, const Inherited& state) {
        constexpr float kOverhang = 10;
        const Rect visible = state.clip.value_or(screen).grown(kOverhang);
        // A graphic that bleeds or has an empty rectangle is never skipped, since its rectangle
        // says too little about where it draws.
        const bool hasExtent = graphic.bleed == Bleed::None && !graphic.rect().rect().empty();
        return hasExtent && graphic.rect().worldRect().clippedTo(visible).empty();
    };
    if (mayShowNewPictures()) {
        std::vector<Texture*> pictures;
        visitAll([&](const Graphic& graphic, const Inherited& state) {
            if (Texture* picture = graphic.picture(); picture && !outOfSight(graphic, state))
                pictures.push_back(picture);
        });
        painter.prepare(pictures);
    }

    // Scales the screen's extent to the range -1 to 1: on a screen 56.25 world units wide, x =
    // 28.125 becomes 1.
    painter.begin(compose({}, {}, {2.0F / screen.size(), 0}), targetSize);
    visitAll([&](Graphic& graphic, const Inherited& state) {
        if (outOfSight(graphic, state)) return;

        painter.setClip(state.clip ? std::optional{Rect{state.clip->min / screen.size() + 0.5F,
                                                        state.clip->max / screen.size() + 0.5F}}
                                   : std::nullopt);
        paint(painter, graphic, state, graphic.object().matrix());
    });
    painter.end();
}

void WorldCanvas::submit(DrawList& list) {
    const Vec3 origin = object().position();
    const Quat turn = list.camera.object().rotation() * glm::conjugate(object().rotation());
    // Read from right to left: move the origin to zero, turn, move back. `turn` undoes the
    // object's own rotation before applying the camera's, so the graphics line up with the camera
    // about the object's position.
    const Mat4 facing = facesCamera ? compose(origin, turn) * compose(-origin) : Mat4{};
    list.surfaces.push_back(
        {.material = &material, .matrix = {}, .centre = origin, .paint = [this, facing](Painter& painter) {
             // Walked when the surface is painted, not when it is submitted; `facing` is kept by
             // value for that.
             visit(object(), {}, [&](Graphic& graphic, const Inherited& state) {
                 paint(painter, graphic, state, facing * graphic.object().matrix());
             });
         }});
}

} // namespace tc
