/*
 * Builds one screen that shows the interface kit's pieces together, with made-up labels, prices
 * and pictures. buildKitSheet() lays out the canvas from top to bottom, then adds a scrolling list
 * and a window that the first button opens. The window holds a view of a small scene of its own,
 * seen by a second camera. The pieces are wired to each other only, so that a slider moves a bar,
 * a price button hides its row and no game data is touched.
 */
#include "KitSheet.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/ParticleView.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

using kit::literal;

// Builds the things that the window's picture shows, and returns their camera for the CameraView.
// The world holds the camera's object, so the reference is good as long as that object is.
Camera& addStillLife(World& world) {
    MeshBuilder shapes;
    // The builder's colour holds for the shapes added after it, so it is set before each one that
    // needs another.
    shapes.color = Color::hex(0x3DAA45);
    shapes.cylinder({0, -0.2F, 0}, {}, 2, 40);
    world.create("Lawn").add<MeshRenderer>(shapes.finish(), makeMaterial());

    shapes.color = kWhite;
    shapes.sphere(0.5F, {-0.9F, 0.5F, -0.4F});
    shapes.color = kit::kRed.top;
    shapes.box(Vec3{0.7F}, {0.9F, 0.35F, -0.5F});
    shapes.color = kit::kGold.top;
    // Set just before the torus, so the sphere and the box keep their own places and only the ring
    // is lifted and moved back.
    shapes.transform = compose({0, 0.95F, 0.6F});
    shapes.torus(0.75F, 0.16F);
    world.create("Props").add<MeshRenderer>(shapes.finish(), makeMaterial({.specular = 0.5F})).castsShadow = true;

    auto& camera = world.create("Camera", {0, 2.6F, -5.4F}).add<Camera>();
    camera.object().lookAt({0, 0.4F, 0});
    // A clear background leaves the rays that lie behind the view in the window visible around the
    // props.
    camera.background = kClear;
    return camera;
}

// Returns the window's root, which the caller needs to switch the window on.
Object& addWindow(Object& canvas, World& world) {
    const kit::Window window = kit::window(canvas, "Window", literal("Great goal"), {290, 400}, kit::kRed);
    // Added before the view and centred on the same point, so the rays lie behind it.
    kit::rays(window.body, place::top({0, -110}, {220, 220}));
    addRect(window.body, "View", place::top({0, -110}, {240, 150})).add<CameraView>(addStillLife(world));
    // The sentence is long enough to need wrapping in this narrow band, and its accented letters
    // and inverted question mark try out the font beyond plain ASCII.
    kit::sentence(window.body, "Words",
                  literal("A sentence wraps between its words, and shrinks when there is no room: ¿año, Größe, cœur?"),
                  place::band(1, -212, 54, 24));
    kit::inputField(window.body, "Name", literal("Your name"), place::band(1, -266, 36, 30));
    kit::counter(window.body, "Coins", "coin", place::bottom({0, 92}, {120, 32})).text = "1250";
    // Two ways to close the window: this button and the close button added below.
    window.closeOn(kit::button(window.body, "Collect", literal("Collect"), place::bottom({0, 42}, {150, 48})));
    window.addCloseButton();
    addRect(window.body, "Confetti", place::top({}, {}))
        .add<ParticleView>(
            ParticleSettings{.rate = 0,
                             .burst = 50,
                             .life = {1.5F, 2.5F},
                             .speed = {120, 300},
                             .size = {7, 11},
                             .spin = {-400, 400},
                             .spread = 70,
                             .gravity = {0, -260, 0},
                             .drag = 1.5F,
                             .colors = {kit::kGold.top, kit::kRed.top, kit::kBlue.top, kit::kGreen.top}});
    return window.root;
}

void addList(Object& canvas) {
    Object& frame = kit::panel(canvas, "Frame", place::bottom({0, 74}, {306, 128})).object();
    Object& content = kit::list(frame, "List", place::fill(8, 3, 8, 3)).content->object();
    // Twelve rows of height 48 are far more than the frame of height 128 can show, so the list has
    // something to scroll. Even rows get a boot and odd ones a shirt, and prices run from 250 to
    // 3000.
    for (int i = 1; i <= 12; ++i) {
        Object& row = kit::card(content, "Row " + std::to_string(i), place::band(1, 0, 48)).object();
        kit::icon(row, "Icon", i % 2 == 0 ? "boot" : "shirt", place::left({26, 0}, {32, 32}));
        kit::sentence(row, "Name", literal(row.name), place::fill(52, 0, 100, 0), 16).aligned(Align::Start);
        kit::priceButton(row, "Buy", kit::Currency::Coins, i * 250, place::right({-52, 0}, {92, 36}), kit::kGold)
            .onClick([&row] { row.setActive(false); });
    }
}

} // namespace

void buildKitSheet(World& world) {
    Object& canvas = kit::canvas(world);
    kit::backdrop(canvas);
    kit::logo(canvas, place::top({0, -95}, {280, 150}));

    // Kept by reference, because its action needs the window, which is built last.
    Button& open = kit::labelledButton(canvas, "Open", "goal", literal("Career"), place::centre({0, 85}, {280, 66}));
    kit::button(canvas, "Second", literal("Replay"), place::centre({-72, 22}, {136, 46}), kit::kBlue);
    kit::button(canvas, "Long", literal("A label too long for one line"), place::centre({72, 22}, {136, 46}),
                kit::kRed);
    kit::badge(kit::iconButton(canvas, "Target", "target", place::centre({-114, -36}, {52, 54}), kit::kGold).object());
    // Shows how a button looks when it cannot be pressed.
    kit::iconButton(canvas, "Locked", "lock", place::centre({-54, -36}, {52, 54}), kit::kGrey).interactable = false;
    kit::iconButton(canvas, "Fire", "fire", place::centre({6, -36}, {52, 56}), kit::kRed, kit::kRound);
    // The stars at 60 and 92 are full and the one at 124 is empty.
    for (const float x : {60.0F, 92.0F, 124.0F})
        kit::icon(canvas, "Star", x < 100 ? "star" : "star-off", place::centre({x, -34}, {36, 36}));

    Image& filling = kit::bar(canvas, "Bar", place::centre({0, -88}, {280, 20}));
    Slider& slider = kit::slider(canvas, "Slider", place::centre({0, -124}, {260, 34}));
    // Subscribed before the value is set, so that the change to 0.6 reaches the bar as well and
    // both start out alike.
    slider.valueChanged.subscribe(filling, [&filling](float value) { filling.fillAmount = value; });
    slider.setValue(0.6F);
    addList(canvas);
    // The window is created here, after everything else on the canvas, so it comes last among the
    // canvas's children and lies over the rest.
    open.onClick(addWindow(canvas, world), &Object::setActive, true);
}

} // namespace tc
