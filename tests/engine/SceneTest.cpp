/*
 * Drives a small world frame by frame and checks the order of component hooks, scene loads,
 * parenting, routines, events and suspension. Teller components and the tellWaits routine append
 * words to the fixture's story string, so one comparison proves both what ran and in which order.
 * Tests clear the story once the part under study begins. The small routines at the top are
 * started on a Host, mostly through awaiting(), so that nested routines are covered as well.
 */
#include "engine/core/Log.h"
#include "engine/scene/Tween.h"
#include "support/EngineTest.h"

namespace tc {
namespace {

class Scene : public EngineTest {
protected:
    // The engine has to stop here, while story still exists: members die before the base class
    // destructor runs, and a Teller destroyed that late would write its "destroy" into a dead
    // string.
    ~Scene() override { engine.shutDown(); }

    std::string story;
};

struct Teller : Component {
    Teller(std::string& tale, std::string who) : story(tale), name(std::move(who)) {}

    void tell(const char* hook) const { story += name + "." + hook + " "; }
    void awake() override { tell("awake"); }
    void onEnable() override { tell("enable"); }
    void start() override { tell("start"); }
    void update() override { tell("update"); }
    void lateUpdate() override { tell("late"); }
    void onDisable() override { tell("disable"); }
    void onDestroy() override { tell("destroy"); }

    std::string& story;
    std::string name;
};

struct Host : Component {};

// Takes a pointer because a routine's parameters are copied into its frame; a string by value
// would collect the words where no test could see them.
Routine tellWaits(std::string* story) {
    *story += "begun ";
    co_await endOfFrame();
    *story += "end ";
    co_await realSeconds(0.5F);
    *story += "real ";
    co_await seconds(0.5F);
    *story += "game ";
}

// The first increment runs after the object is gone, within the same step; the second must never
// be reached, so steps ends at 1.
Routine destroyOwnObject(Ref<Object> object, int* steps) {
    co_await nextFrame();
    world().destroyNow(*object);
    ++*steps;
    co_await nextFrame();
    ++*steps;
}

Routine awaiting(Routine inner) { co_await inner; }

Routine followEmptyRef() {
    co_await nextFrame();
    Ref<Object> { } -> setActive(false); }

TEST_F(Scene, HooksRunInOrderOnceTheSceneIsBuilt) {
    scenes().define("One", [this](World& world) {
        world.create("A").add<Teller>(story, "a");
        world.create("B").add<Teller>(story, "b").setOrder(-1);
        world.create("Hidden").add<Teller>(story, "h").object().setActive(false);
        story += "built ";
    });
    scenes().load("One");
    runFrames();
    // B comes first throughout because its order is -1, although A was created earlier. Hidden
    // says nothing, not even awake, until it is switched on below.
    EXPECT_EQ(story, "built b.awake b.enable a.awake a.enable b.start a.start b.update a.update b.late a.late ");

    story.clear();
    world().destroyNow(*world().find("A"));
    world().root().find("Hidden")->setActive(true);
    EXPECT_EQ(story, "a.disable a.destroy h.awake h.enable ");
}

TEST_F(Scene, ALoadCanBeHeldAndSparesKeptObjects) {
    scenes().define("Next", [](World& world) { world.create("New"); });
    const Ref<Object> kept = world().create("Kept");
    const Ref<Object> old = world().create("Old");
    world().keep(*kept);

    const log::Capture log;
    EXPECT_EQ(scenes().loadAsync("Nowhere"), nullptr);
    const auto load = scenes().loadAsync("Next");
    load->allowActivation = false;
    // A whole second of frames passes, yet the load waits at kReady and the old scene's objects
    // live on.
    runSeconds(1);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    runFrames();
    EXPECT_TRUE(load->done && kept && !old && world().find("New"));
}

TEST_F(Scene, ReparentingKeepsTheWorldPose) {
    Object& parent = world().create("Parent", {1, 2, 3});
    parent.setEuler({20, 90, 0});
    parent.setLocalScale(2);
    Object& child = world().create("Child", {4, 0, 0});
    child.setEuler({10, 30, 50});
    child.setParent(&parent);
    EXPECT_LT(glm::distance(child.position(), {4, 0, 0}), 1e-4F);
    EXPECT_LT(glm::distance(child.euler(), {10, 30, 50}), 1e-2F);
    // Pins the sense of rotation: a yaw of 90 degrees turns forward into right, not left.
    EXPECT_LT(glm::distance(fromEuler({0, 90, 0}) * kForward, kRight), 1e-5F);
}

TEST_F(Scene, GameWaitsStopWithTheClockAndRealOnesDoNot) {
    Time::setScale(0);
    world().create("A").add<Host>().startRoutine(awaiting(tellWaits(&story)));
    EXPECT_EQ(story, "begun ");
    runSeconds(2);
    // At scale 0 the end of the frame and the half real second still arrive, but seconds(0.5F)
    // makes no progress. It needs the 0.6 seconds run at scale 1.
    EXPECT_EQ(story, "begun end real ");
    Time::setScale(1);
    runSeconds(0.6F);
    EXPECT_EQ(story, "begun end real game ");
}

TEST_F(Scene, ARoutineEndsForGoodWhenItsObjectIsHidden) {
    Object& object = world().create("A");
    const RoutineHandle move = object.add<Host>().startRoutine(moveTo(object, {10, 0, 0}, 1));
    runSeconds(0.5F);
    object.setActive(false);
    object.setActive(true);
    runSeconds(1);
    EXPECT_FALSE(move.running());
    // Ten units in one second, hidden after half of it, leaves x near 5. Showing the object again
    // does not resume the move.
    EXPECT_NEAR(object.position().x, 5, 0.01F);
}

TEST_F(Scene, AnObjectCanDestroyItselfInItsRoutineOrEvent) {
    int steps = 0;
    Object& first = world().create("First");
    first.add<Host>().startRoutine(awaiting(destroyOwnObject(first, &steps)));
    runFrames(3);
    EXPECT_EQ(steps, 1);

    struct Source : Component {
        Event<> fired;
    };
    auto& source = world().create("Source").add<Source>();
    Object& listener = world().create("Listener");
    // Both owners die while the event is being raised. The listener's handler, next in line, must
    // be skipped, and the root's must still run.
    source.fired.subscribe(source, [&] {
        world().destroyNow(source.object());
        world().destroyNow(listener);
        story += "first ";
    });
    source.fired.subscribe(listener, [&] { story += "gone "; });
    source.fired.subscribe(world().root(), [&] { story += "last "; });
    source.fired.raise();
    runFrames();
    EXPECT_EQ(story, "first last ");
}

TEST_F(Scene, AFaultEndsOnlyItsOwnRoutine) {
    const log::Capture log;
    auto& host = world().create("A").add<Host>();
    host.startRoutine(awaiting(followEmptyRef()));
    host.after(0.1F, [this] { story = "went on"; });
    runSeconds(0.2F);
    ++allowedFaults;
    EXPECT_EQ(log.count("empty reference"), 1);
    EXPECT_EQ(story, "went on");
}

TEST_F(Scene, AnOverlayStopsEverythingElse) {
    world().create("Game").add<Teller>(story, "game");
    Object& overlay = world().create("Overlay");
    overlay.add<Teller>(story, "ad");
    runFrames();
    world().suspendFor(overlay);
    story.clear();
    const double before = Time::now();
    runFrames();
    // Neither awake nor start appears, since both ran before story was cleared. The game's Teller
    // is silent and the game clock stands still.
    EXPECT_EQ(story, "ad.update ad.late ");
    EXPECT_EQ(Time::now(), before);
}

} // namespace
} // namespace tc
