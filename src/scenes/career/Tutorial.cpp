// The coach, and the finger that shows each gesture.
#include "game/career/LevelManager.h"
#include "game/career/tutorial/TutorialScript.h"
#include "game/career/tutorial/TutorialScriptNEW.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/wall/Wall.h"
#include "scenes/career/LevelParts.h"
#include "scenes/home/Economy.h"
#include "scenes/kit/Kit.h"
#include "scenes/pitch/Pitch.h"

#include <fmt/core.h>

namespace tc {

namespace {

// Seconds into a gesture at which the finger touches down. Swipe paths begin at this moment, and
// the dots are timed from it.
constexpr float kPressAt = 0.45F;
// The length of one loop for each gesture. The longest swipe lifts at 1.5 and has faded by 2.1,
// which leaves a short pause before it repeats.
constexpr float kGestureSeconds = 2.4F;
constexpr int kTraceDots = 12;

/// Where the finger's tip goes from its press to its lift, in layout units from the middle of the screen.
struct Gesture {
    // Also the name of the clip that is made from the gesture.
    const char* name;
    Curve2 path;
};

// The pitch keeps its proportions to the screen's height, and so must what points at it.
Vec2 onScreen(float x, float y) { return {(x - 0.5F) * 337.5F, (y - 0.5F) * 600}; }

std::vector<Gesture> swipes() {
    // Works out at (0, -186): in the middle across and 186 units below the centre.
    const Vec2 ball = onScreen(0.5F, 0.19F);
    return {
        {"Straight", {{kPressAt, ball}, {1.2F, onScreen(0.5F, 0.56F), Ease::InOutSine}}},
        {"Corner", {{kPressAt, ball}, {1.2F, onScreen(0.64F, 0.62F), Ease::InOutSine}}},
        {"Bend", Curve2{{kPressAt, ball}, {0.85F, onScreen(0.72F, 0.42F)}, {1.5F, onScreen(0.5F, 0.6F)}}.smoothed()}};
}

// The part that swipes and the tap share: the finger fades in, changes its sprite 0.1 seconds
// before the press and back 0.1 after the lift, then fades out. The clip is left pointing at
// "Finger", so tracks that callers add apply to it too.
AnimationClip fingerClip(const char* name, float liftAt, TutorialScript& tutorial) {
    return AnimationClip{name}
        .looping()
        .lasting(kGestureSeconds)
        .event(kPressAt - 0.1F, guarded(tutorial, [&tutorial] { tutorial.SwitchSprite(1); }))
        .event(liftAt + 0.1F, guarded(tutorial, [&tutorial] { tutorial.SwitchSprite(0); }))
        .on("Finger")
        .track({{0, 0}, {0.2F, 1}, {liftAt + 0.3F, 1}, {liftAt + 0.6F, 0}}, setAlpha);
}

/// The finger draws a line of dots as it goes.
AnimationClip swipeClip(const Gesture& gesture, TutorialScript& tutorial) {
    // The path's last key is the lift, so a slower swipe moves the sprite change and the fade
    // along with it.
    const float liftAt = gesture.path.endTime();
    AnimationClip clip = fingerClip(gesture.name, liftAt, tutorial).track2(gesture.path, setAnchoredPosition);
    // This track's value equals the time, which tells the callback how far into the loop it is.
    clip.track({{0, 0}, {kGestureSeconds, kGestureSeconds}}, [path = gesture.path, liftAt](Object& finger, float now) {
        for (int i = 0; i < kTraceDots; ++i) {
            // Spreads the dots evenly in time. For a swipe from 0.45 to 1.2 they are 0.0625
            // seconds apart, so dot 4 belongs to 0.7.
            const float passed = lerp(kPressAt, liftAt, static_cast<float>(i) / kTraceDots);
            Object& dot = finger.child(i);
            // Appears once the finger has gone by. When the loop starts over, the same test hides
            // the dots again.
            dot.setActive(passed < now);
            // The dots are children of the finger and would travel with it. Taking off the
            // finger's present place keeps them where they were drawn.
            setAnchoredPosition(dot, path.evaluate(passed) - path.evaluate(now));
        }
    });
    return clip;
}

AnimationClip tapClip(const char* name, const Object& target, TutorialScript& tutorial) {
    return fingerClip(name, 1, tutorial)
        .track({{0, -16}, {kPressAt, 0, Ease::InQuad}, {1, 0}, {1.4F, -16, Ease::OutQuad}},
               [target = Ref<const Object>{target}](Object& finger, float hover) {
                   // A swipe shown earlier may have left its dots on, and a tap draws none.
                   for (int i = 0; i < kTraceDots; ++i) finger.child(i).setActive(false);
                   // Follows the target as it moves. Placing the finger afresh each time also
                   // keeps the offset on the next line from adding up.
                   finger.setPosition(target->position());
                   setAnchoredPosition(finger, rectOf(finger).anchoredPosition() + Vec2{-10, hover + 6});
               });
}

void addFinger(Object& root, TutorialScript& tutorial) {
    Object& finger = addRect(root, "Finger", place::centre({}, {}));
    // The dots must come before the hand, because the clips reach them as children 0 to 11. They
    // grow from 8 units to 12.4 towards the finger.
    for (int i = 0; i < kTraceDots; ++i) {
        kit::shape(finger, "Dot", place::centre({}, Vec2{8 + 0.4F * static_cast<float>(i)}), kit::kGold, kit::kRound)
            .outlined(kit::kInk, 1.5F);
    }
    tutorial.finger = finger;
    tutorial.hand = kit::picture(finger, "Hand", "Career/finger", place::centre({8, -29}, {56, 70}));
    tutorial.fingerPhases = {assets::texture("Career/finger"), assets::texture("Career/finger-down")};
    for (const Gesture& gesture : swipes()) kit::addClip(root, swipeClip(gesture, tutorial));
    // Needs superShoot to be set already, so addTutorial links it before it calls this.
    kit::addClip(root, tapClip("Fireball", *tutorial.superShoot, tutorial));
}

/// Over the stands, under the score bar: the ball, the kicker and the goal that the coach speaks of stay in view.
void addCoach(Object& root, TutorialScriptNEW& driver) {
    Object& coach = addRect(root, "Coach");
    coach.setActive(false);
    // A tap on the coach dismisses it just as the button does. The reaction to being held is
    // dropped, so a press does not make the whole coach respond like a button.
    kit::makeTappable(coach).onClick(coach, &Object::setActive, false).heldChanged.clear();
    Object& body = kit::panel(coach, "Panel", place::top({0, -152}, {310, 138})).object();
    kit::playWhenShown(body, kit::popIn());
    kit::ribbon(body, "Ribbon", "Tutorial.Title", place::top({0, 0}, {150, 34}), kit::kGold);
    kit::icon(body, "Face", "megaphone", place::topLeft({40, -58}, {48, 48}));
    driver.ExplicacionText =
        kit::sentence(body, "Text", kit::literal(), place::fill(72, 50, 14, 22), 14.5F).aligned(Align::Start);
    kit::button(body, "Ok", "Tutorial.GotIt", place::bottom({0, 26}, {140, 40}))
        .onClick(coach, &Object::setActive, false);
    driver.Explicacion = coach;
}

/// In the tutorial the men stay where the scene puts them: straight between the ball and the goal.
void lineUpWall(const Wall& wall) {
    // The first phase with a wall decides where the men stand; if no phase has one, they are left
    // as they are.
    const auto lesson = std::ranges::find_if(tutorialPhases(), &TutorialPhase::hasWall);
    if (lesson == tutorialPhases().end()) return;
    const auto middle = static_cast<float>(wall._bodiesEditor.size() - 1) / 2;
    for (std::size_t i = 0; i < wall._bodiesEditor.size(); ++i) {
        Object& man = *wall._bodiesEditor[i];
        // Centres the row on x = 0 with half a metre between men: four stand at -0.75, -0.25, 0.25
        // and 0.75. They are 12 further along z than the spot the shot is taken from.
        man.setPosition({(static_cast<float>(i) - middle) * 0.5F, 0, lesson->shootingPos.z + 12});
        man.setEuler({0, 180, 0});
    }
}

} // namespace

void addTutorial(const LevelStage& stage) {
    Object& root = addRect(stage.canvas, "Tutorial");
    root.setActive(false);
    auto& tutorial = root.add<TutorialScript>();
    // The level, the ball and the wall share this one script, so they all refer to the same
    // tutorial.
    stage.level.MyTutObject = tutorial;
    stage.pitch.ball.MyTutObject = tutorial;
    stage.pitch.wall.tutObject = tutorial;
    tutorial.goalKeeper = stage.pitch.keeper.object;
    tutorial.superShoot = stage.pitch.ball.SuperShot;
    tutorial.buttons = {stage.economy.bar.settingsButton.object()};
    tutorial.wallParent = stage.pitch.wall.object();
    lineUpWall(stage.pitch.wall);
    addFinger(root, tutorial);

    auto& driver = root.add<TutorialScriptNEW>();
    driver.phases = tutorialPhases();
    // These paths are names given in addScoreBar, which must have run by now.
    driver.InterfacePoints = {stage.canvas.find("Score/Points")};
    driver.levelLimits = {stage.canvas.find("Score/Left"), stage.canvas.find("Score/Points/Bar/Goals")};
    const GoalDetermine& judge = stage.pitch.judge;
    driver.MarcadoresPuntuacion = {judge._effectTop, judge._effectLeft, judge._effectRight, judge._effectCornerLeft,
                                   judge._effectCornerRight};
    addCoach(root, driver);
    // A child of the tutorial's root, so it comes and goes with the lessons.
    Button& skip = kit::button(root, "Skip", "Tutorial.Skip", place::topRight({-46, -71}, {76, 38}), kit::kBlue);
    kit::labelOf(skip).style.wraps = false;
    driver.SkipTutorialButton = skip.onClick(driver, &TutorialScriptNEW::OnSkipTutorialButton).object();
}

} // namespace tc
