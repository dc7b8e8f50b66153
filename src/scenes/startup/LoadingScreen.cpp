#include "scenes/startup/LoadingScreen.h"

#include "scenes/kit/Kit.h"

namespace tc {

namespace {

constexpr int kCanvasOrder = 100;

} // namespace

LevelLoader& addLoadingScreen(World& world) {
    Object& canvas = kit::canvas(world, "LoadingScreen", kCanvasOrder);
    Object& screen = addRect(canvas, "Screen");
    kit::backdrop(screen).raycastTarget = true;
    kit::logo(screen, place::centre({0, 205}, {210, 112}));
    addRect(screen, "Card", place::centre({0, 20}, {290, 220}));
    addRect(screen, "Tip", place::bottom({0, 150}, {290, 64}));
    kit::title(screen, "Label", "Loading.Title", place::bottom({0, 88}, {260, 30}));

    auto& loader = canvas.add<LevelLoader>();
    loader.LoadingScreen = screen;
    loader.LoadingBar = kit::progressBar(screen, "Bar", place::bottom({0, 56}, {270, 20}));
    loader.LoadingBar->size = 0;
    screen.setActive(false);
    return loader;
}

} // namespace tc
