/*
 * Checks the physics through whole frames of the engine: fast balls against thin things, rolling,
 * kinematic moves, stacks, rays and repeatable runs. Most tests shoot or drop a ball from
 * `addBall` and read its body and the counts of its `Feeler`. The expected numbers follow from the
 * sizes, speeds and bounciness given here.
 */
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace tc {
namespace {

constexpr float kRadius = 0.11F;

// Counts the contacts of its object, so that a test can tell one hit from a repeated one.
struct Feeler : Component {
    void onCollisionEnter(const Collision& /*collision*/) override {
        ++hits;
        // Destroys the object in the middle of the contact's handling, which the engine must
        // survive. The hit is counted first, as this component goes with its object.
        if (fragile) world().destroyNow(object());
    }
    void onTriggerEnter(Collider& /*other*/) override { ++entries; }
    void onTriggerExit(Collider& /*other*/) override { ++exits; }

    bool fragile = false;
    int hits = 0;
    int entries = 0;
    int exits = 0;
};

class Physical : public EngineTest {
protected:
    // At this step a ball with speed 45 moves 0.36 at a time: over three times its radius, and 180
    // times the thickness of the sheet below.
    Physical() { Time::setFixedStep(0.008F); }

    static RigidBody& addBall(Vec3 position, Vec3 velocity, bool falls = false) {
        Object& ball = world().create("Ball", position);
        ball.add<SphereCollider>(kRadius).bounciness = 0.8F;
        ball.add<Feeler>();
        auto& body = ball.add<RigidBody>();
        body.velocity = velocity;
        body.useGravity = falls;
        return body;
    }

    static void addGround() {
        // The box is 2 high and centred at -1, so its top is at height 0.
        world().create("Ground", {0, -1, 0}).add<BoxCollider>(Vec3{200, 2, 200}).bounciness = 0.7F;
    }
};

TEST_F(Physical, AFastBallMissesNothingThin) {
    world().create("Post").add<CapsuleCollider>(-kUp, kUp, 0.06F).bounciness = 0.8F;
    world().create("Sheet", {10, 0, 0}).add<BoxCollider>(Vec3{2, 2, 0.002F}).bounciness = 0.8F;
    world().create("Gate", {20, 0, 0}).add<BoxCollider>(Vec3{2, 2, 0.002F}).isTrigger = true;

    for (int shot = 0; shot < 300; ++shot) {
        // The radii add up to 0.17, so a ball at most 0.1 off the middle cannot miss the post. The
        // varied start makes it arrive at different moments within a step.
        const Vec3 from{rng().range(-0.1F, 0.1F), 0, rng().range(-2.0F, -1.0F)};
        const Vec3 velocity{0, 0, 45};
        const std::array balls{&addBall(from, velocity), &addBall(from + kRight * 10.0F, velocity),
                               &addBall(from + kRight * 20.0F, velocity)};
        // Six frames are a tenth of a second, or 4.5 of flight, which is enough to get past a
        // target at most 2 away.
        runFrames(6);
        const auto felt = [&](int i) -> Feeler& { return balls.at(i)->object().require<Feeler>(); };
        ASSERT_EQ(felt(0).hits, 1);
        // Not simply negative, since a ball that strikes off the middle is turned aside rather
        // than sent straight back.
        ASSERT_LT(balls[0]->velocity.z, 10) << "it keeps going through the post";
        ASSERT_EQ(felt(1).hits, 1);
        // The bounciness of the two is multiplied: 0.8 times 0.8 leaves 0.64 of the speed.
        ASSERT_NEAR(balls[1]->velocity.z, -45 * 0.64F, 0.1F);
        ASSERT_EQ(std::pair(felt(2).entries, felt(2).exits), std::pair(1, 1));
        for (RigidBody* ball : balls) world().destroyNow(ball->object());
    }
}

TEST_F(Physical, ABallBouncesRollsAndLandsOnlyOncePerBounce) {
    addGround();
    RigidBody& ball = addBall({0, 2, 0}, {3, 0, 0}, true);
    // Long enough for the bounces to die out. From then on the ball rolls, and lasting contact
    // must not count as new landings.
    runSeconds(4);
    const int landings = ball.object().require<Feeler>().hits;
    runSeconds(2);
    EXPECT_GE(landings, 3);
    EXPECT_EQ(ball.object().require<Feeler>().hits, landings);
    EXPECT_NEAR(ball.position().y, kRadius, 0.003F);
    // Rolling without slipping: the spin times the radius equals the speed. The spin is negative
    // about z when the ball moves towards positive x.
    EXPECT_NEAR(-ball.angularVelocity.z * kRadius, ball.velocity.x, 0.01F);
}

TEST_F(Physical, AKinematicBallStopsAtWhatItHits) {
    world().create("Sheet").add<BoxCollider>(Vec3{2, 2, 0.01F});
    RigidBody& ball = addBall({0, 0, -1}, {});
    ball.isKinematic = true;
    // The target lies beyond the sheet, so the move must be cut short in front of it and still
    // report the hit.
    ball.movePosition({0, 0, 1});
    runFrames();
    EXPECT_EQ(ball.object().require<Feeler>().hits, 1);
    EXPECT_LT(ball.position().z, 0);
}

TEST_F(Physical, AStackStandsUntilABallKnocksItDown) {
    addGround();
    // Turns false once its object is destroyed, which the check at the end relies on.
    Ref<Object> top;
    // Boxes half a unit high with their centres half a unit apart: they touch from the start,
    // without a gap or an overlap.
    for (const float height : {0.25F, 0.75F, 1.25F}) {
        top = world().create("Box", {0, height, 0});
        top->add<BoxCollider>(Vec3{0.5F});
        top->add<RigidBody>();
    }
    top->add<Feeler>();
    runSeconds(2);
    EXPECT_NEAR(top->position().y, 1.25F, 0.02F);

    // Only now, after the stack has settled, or the box might be destroyed by its first contact.
    // The ball flies at 0.9 and strikes the middle box, which stands from 0.5 to 1.
    top->require<Feeler>().fragile = true;
    addBall({0, 0.9F, -3}, {0, 0, 30}).object().require<Feeler>().fragile = true;
    runSeconds(2);
    EXPECT_FALSE(top) << "it should have hit something, and destroyed itself in the contact";
    EXPECT_EQ(world().find("Ball"), nullptr);
}

TEST_F(Physical, RaysFindTheNearestColliderOnTheirLayers) {
    Object& near = world().create("Near", {0, 0, 5});
    near.setLayer(3);
    near.add<SphereCollider>(1);
    world().create("Far", {0, 0, 50}).add<BoxCollider>(Vec3{300, 300, 2});
    runFrames();

    const Ray ray{{}, kForward};
    // The sphere's near side is at 5 - 1 = 4. The next ray asks for layer 0 alone, passes the
    // sphere on layer 3 and meets the box at 50 - 1 = 49.
    EXPECT_NEAR(physics().raycast(ray, 100).value().distance, 4, 0.02F);
    EXPECT_NEAR(physics().raycast(ray, 100, layerMask(0)).value().point.z, 49, 0.02F);
    // Lifted clear of the ray with no frame run since, so the ray must see the new place at once.
    // The far box is beyond the limit of 40.
    near.translate(kUp * 3.0F);
    EXPECT_FALSE(physics().raycast(ray, 40));
}

TEST(Replay, TheSameSeedGivesTheSameRun) {
    const auto play = [](std::uint64_t seed) {
        // Each run has an engine of its own, which is gone before the next one starts, so only the
        // seed can tell two runs apart.
        Engine engine{{.seed = seed}};
        world().create("Ground", {0, -1, 0}).add<BoxCollider>(Vec3{50, 2, 50});
        for (int i = 0; i < 12; ++i) {
            // Starts each thing about one unit above the last, shifted at random, so that they
            // fall onto one another and small differences grow.
            Object& thing = world().create("Thing", rng().insideUnitSphere() + kUp * static_cast<float>(2 + i));
            i % 3 == 0 ? static_cast<Collider&>(thing.add<SphereCollider>(0.3F)) : thing.add<BoxCollider>(Vec3{0.8F});
            thing.add<RigidBody>();
        }
        for (int frame = 0; frame < 240; ++frame) engine.runFrame(1.0 / 60);
        std::vector<Vec3> places;
        for (const Object* each : world().root().children()) places.push_back(each->position());
        return places;
    };
    // Compares the positions exactly, with no tolerance.
    EXPECT_EQ(play(7), play(7));
    // Shows that the seed matters; otherwise the check above would prove little.
    EXPECT_NE(play(7), play(8));
}

} // namespace
} // namespace tc
