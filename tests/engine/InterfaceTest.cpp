/*
 * Checks the layout of the canvas, the fitting of text and the handling of touches. Rectangles are
 * placed on one shared canvas, and the results are read in screen pixels or through the
 * components. Touches are reported straight to `Input` and take effect in the frames that follow.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace tc {
namespace {

class Interface : public EngineTest {
protected:
    Object& canvas = world().create("Canvas").add<Canvas>().object();
};

TEST_F(Interface, AnchorsFollowEveryShapeOfScreen) {
    // Centred 10 in from the corner and 20 wide, so its own upper right corner lies exactly on the
    // canvas's.
    const Object& corner = addRect(canvas, "Corner", place::topRight({-10, -10}, {20, 20}));
    // Pairs a screen with the place where the canvas's corner should be. On 1280 by 720 the canvas
    // is no wider than three quarters of the height, 540, and is centred, so it ends at 640 + 270
    // = 910.
    const std::array<std::pair<Size, Vec2>, 4> shapes{{
        {{540, 960}, {540, 960}},
        {{540, 1260}, {540, 1260}},
        {{768, 1024}, {768, 1024}},
        {{1280, 720}, {910, 720}},
    }};
    for (const auto& [screen, reaches] : shapes) {
        Screen::resize(screen);
        runFrames();
        EXPECT_LT(glm::distance(Canvas::worldToScreen(rectOf(corner).worldRect().max), reaches), 0.1F)
            << screen.x << "x" << screen.y;
    }
}

TEST_F(Interface, TextShrinksToItsLimitAndThenAdmitsItSpills) {
    auto& text = addRect(canvas, "Text", place::centre({}, {100, 24}))
                     .add<Text>("Short", TextStyle{.font = "Lato-Bold", .size = 20});
    EXPECT_TRUE(text.fits());
    text.text = "Rather longer than the box is";
    // Holds at once after the change, without a frame in between.
    EXPECT_TRUE(text.fits());
    EXPECT_LE(text.width(), 100);
    // One long word offers no space to break at, and shrinking has a limit.
    text.text = "Torschützenköniginnenpokalfinale";
    EXPECT_FALSE(text.fits());
}

TEST_F(Interface, AClickWithinOneFrameCountsAndMayDestroyItsButton) {
    Object& object = addRect(canvas, "Button", place::centre({}, {50, 50}));
    catchTouches(object);
    int clicks = 0;
    object.add<Button>().onClick([&] {
        // The handler goes on after destroying the button that holds it, so whoever calls it must
        // keep it alive until it returns.
        world().destroyNow(object);
        ++clicks;
    });
    runFrames();

    // The middle of a 540 by 960 screen, where the button lies.
    Input::reportPress({270, 480});
    Input::reportMove({0, 0});
    Input::reportRelease();
    runFrames(3);
    EXPECT_EQ(clicks, 0) << "the finger came up elsewhere";

    // Press and release arrive before any frame has run, so a check of the finger's state once per
    // frame would miss the click.
    Input::reportPress({270, 480});
    Input::reportRelease();
    runFrames(3);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace tc
