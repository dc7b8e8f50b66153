/*
 * Models the reward headwear as functions that draw into a MeshBuilder, and hands them out from
 * one table keyed by name. Each function sets the builder's colour, which the shapes after it take
 * until the next change, and some set its transform in the same way. Where a transform was set it
 * is put back to identity, so that what is drawn next starts from plain skull coordinates. Lathe
 * profiles are lists of radius and height, and boxes take a full size and then a centre.
 */
#include "scenes/wardrobe/HeadShapes.h"

namespace tc::headwear {

namespace {

void capitan(MeshBuilder& mesh) {
    mesh.color = Color::hex(0xF4F6FA);
    // The turn of -8 degrees about the right axis lifts the front, so the peak points slightly
    // upwards. The crown's profile widens from 0.1 at the foot to 0.125 and then closes to radius
    // zero at 0.09, which seals the top.
    mesh.transform = compose({0, 0.055F, 0.005F}, angleAxis(-8, kRight));
    const std::array<Vec2, 5> crown{Vec2{0.1F, 0}, {0.104F, 0.03F}, {0.125F, 0.07F}, {0.118F, 0.085F}, {0, 0.09F}};
    mesh.lathe(crown, 28);
    mesh.color = Color::hex(0x14213D);
    const std::array<Vec2, 3> band{Vec2{0.103F, 0}, {0.106F, 0.028F}, {0.104F, 0.03F}};
    mesh.lathe(band, 28);
    mesh.box({0.17F, 0.01F, 0.08F}, {0, 0.002F, 0.12F});
    mesh.color = Color::hex(0xF2C14E);
    mesh.sphere(0.017F, {0, 0.04F, 0.104F}, 12);
    mesh.transform = Mat4{1};
}

void hipster(MeshBuilder& mesh) {
    mesh.color = Color::hex(0x3E6B8A);
    // The thickness grows with height and ripples by 3 mm either way across x, which makes the
    // ribs. Straight up, where d is {0, 1, 0}, it gives 0.02 + 0.012 = 0.032.
    shell(mesh, {0.55F, 0.25F, -0.15F}, [](Vec3 d) { return 0.02F + 0.012F * d.y + 0.003F * std::sin(d.x * 60); });
    mesh.color = Color::hex(0x2C4F68);
    // The ring is modelled upright, so it is laid flat by 90 degrees about the right axis. The
    // stretch applies before the turn, so 1.15 on y becomes depth: 0.1 to the sides, 0.115 to
    // front and back.
    mesh.transform = compose({0, 0.045F, 0.0F}, angleAxis(90, kRight) * angleAxis(0, kUp), {1, 1.15F, 1});
    mesh.torus(0.1F, 0.016F, 32, 8);
    mesh.transform = Mat4{1};
    mesh.color = Color::hex(0xE8D9B5);
    ellipsoid(mesh, {0, 0.135F, -0.005F}, Vec3{0.032F});
}

void vr(MeshBuilder& mesh) {
    mesh.color = Color::hex(0x22252E);
    mesh.transform = compose({0, 0.0F, 0.0F}, angleAxis(90, kRight), {1, 1.2F, 1});
    mesh.torus(0.101F, 0.01F, 32, 6);
    mesh.transform = Mat4{1};
    mesh.color = Color::hex(0xF2F3F7);
    mesh.box({0.17F, 0.075F, 0.07F}, {0, 0.0F, 0.125F});
    mesh.color = Color::hex(0x2FE6D2);
    mesh.box({0.15F, 0.02F, 0.01F}, {0, 0.0F, 0.162F});
}

void tavrin(MeshBuilder& mesh) {
    mesh.color = Color::hex(0x9AA3B5);
    shell(mesh, {0.5F, 0.2F, -0.1F}, [](Vec3) { return 0.016F; });
    mesh.color = Color::hex(0x6B5233);
    mesh.transform = compose({0, 0.035F, 0}, angleAxis(90, kRight), {1, 1.18F, 1});
    mesh.torus(0.1F, 0.012F, 32, 6);
    mesh.transform = Mat4{1};
    mesh.color = Color::hex(0xF0E6CF);
    for (const float side : {-1.0F, 1.0F}) {
        spike(mesh, {side * 0.09F, 0.06F, 0}, {side * 1, 0.9F, 0.15F}, 0.025F, 0.1F);
    }
}

void dunsel(MeshBuilder& mesh) {
    mesh.color = Color::hex(0x16161C);
    mesh.transform = compose({0, 0.075F, 0}, angleAxis(-6, kRight), {1, 1, 1.1F});
    const std::array<Vec2, 6> hat{Vec2{0.165F, 0}, {0.165F, 0.008F}, {0.098F, 0.01F},
                                  {0.095F, 0.16F}, {0.1F, 0.17F},    {0, 0.172F}};
    mesh.lathe(hat, 28);
    mesh.color = Color::hex(0xC8283A);
    const std::array<Vec2, 2> band{Vec2{0.0985F, 0.012F}, {0.097F, 0.045F}};
    mesh.lathe(band, 28);
    mesh.transform = Mat4{1};
}

void cascos(MeshBuilder& mesh) {
    mesh.color = Color::hex(0x1E1F26);
    mesh.transform = compose({0, 0.0F, 0.0F}, {}, {1.1F, 1.25F, 1});
    mesh.torus(0.105F, 0.012F, 32, 6);
    mesh.transform = Mat4{1};
    for (const float side : {-1.0F, 1.0F}) {
        mesh.color = Color::hex(0xE02D44);
        mesh.cylinder({side * 0.085F, -0.02F, 0}, {side * 0.115F, -0.02F, 0}, 0.042F, 20);
        mesh.color = Color::hex(0x1E1F26);
        mesh.cylinder({side * 0.112F, -0.02F, 0}, {side * 0.122F, -0.02F, 0}, 0.03F, 20);
    }
}

void norvale(MeshBuilder& mesh) {
    for (int leaf = 0; leaf < 22; ++leaf) {
        // Runs from -2.6 radians at leaf 0 through zero, the brow, at leaf 11 to about 2.36 at
        // leaf 21. The full circle is not reached, so the wreath is open at the back.
        const float around = (static_cast<float>(leaf) / 22 - 0.5F) * 2 * 2.6F;
        const Vec3 at{std::sin(around) * 0.1F, 0.045F + 0.006F * std::cos(around * 3), std::cos(around) * 0.115F};
        mesh.color = leaf % 2 == 0 ? Color::hex(0xE8B923) : Color::hex(0xC99A17);
        // Turning by the leaf's own angle would point its long z axis outwards; the extra 90
        // degrees lays it along the wreath. The 25 degrees roll it about its length first.
        ellipsoid(mesh, at, {0.012F, 0.007F, 0.026F},
                  angleAxis(around * kRadToDeg + 90, kUp) * angleAxis(25, kForward));
    }
}

void trex(MeshBuilder& mesh) {
    mesh.color = Color::hex(0x3FA34D);
    shell(mesh, {0.5F, 0.1F, -0.4F}, [](Vec3) { return 0.018F; });
    mesh.color = Color::hex(0xF2D64B);
    for (int plate = 0; plate < 6; ++plate) {
        const float t = static_cast<float>(plate) / 5;
        // With t from 0 to 1 the angle goes from -0.84 to 1.56 radians, so the plates start above
        // the brow, pass over the top and end straight behind.
        const Vec3 d{0, std::cos((t - 0.35F) * 2.4F), -std::sin((t - 0.35F) * 2.4F)};
        const auto [point, out] = onSkull(d);
        // The base sits 12 mm out, inside the 18 mm shell, which hides the cone's foot and leaves
        // about 39 mm showing.
        spike(mesh, point + out * 0.012F, out, 0.022F, 0.045F);
    }
    for (const float side : {-1.0F, 1.0F}) {
        mesh.color = kWhite;
        mesh.sphere(0.018F, {side * 0.045F, 0.085F, 0.075F}, 12);
        mesh.color = Color::hex(0x111111);
        mesh.sphere(0.008F, {side * 0.047F, 0.088F, 0.091F}, 8);
    }
}

void pellumo(MeshBuilder& mesh) {
    mesh.color = Color::hex(0x6A2BBF);
    mesh.transform = compose({0, 0.05F, 0}, angleAxis(90, kRight), {1, 1.17F, 1});
    mesh.torus(0.1F, 0.01F, 32, 6);
    mesh.transform = Mat4{1};
    mesh.color = Color::hex(0xF2C14E);
    mesh.sphere(0.016F, {0, 0.07F, 0.11F}, 10);
    const std::array colours{Color::hex(0xE02D44), Color::hex(0xFF7A1F), Color::hex(0x2FE6D2)};
    for (int feather = 0; feather < 3; ++feather) {
        const float lean = static_cast<float>(feather - 1) * 18;
        mesh.color = colours.at(feather);
        // The feathers fan out by 18 degrees and lean back by 12. The outer ones are centred 0.02
        // from the middle, but their lean brings their feet to about 0.004 from it, behind the
        // jewel.
        ellipsoid(mesh, Vec3{static_cast<float>(feather - 1) * 0.02F, 0.15F, 0.09F}, {0.016F, 0.08F, 0.006F},
                  angleAxis(-lean, kForward) * angleAxis(-12, kRight));
    }
}

void brinto(MeshBuilder& mesh) {
    mesh.color = Color::hex(0xF2C14E);
    mesh.transform = compose({0, 0.07F, 0}, {}, {1, 1, 1.12F});
    const std::array<Vec2, 3> ring{Vec2{0.085F, 0}, {0.09F, 0.035F}, {0.088F, 0.04F}};
    mesh.lathe(ring, 28);
    for (int point = 0; point < 8; ++point) {
        const float around = static_cast<float>(point) / 8 * 2 * kPi;
        spike(mesh, {std::sin(around) * 0.087F, 0.035F, std::cos(around) * 0.087F}, {0, 1, 0}, 0.016F, 0.045F);
        mesh.color = point % 2 == 0 ? Color::hex(0xE02D44) : Color::hex(0x1673D6);
        mesh.sphere(0.01F, {std::sin(around) * 0.092F, 0.018F, std::cos(around) * 0.092F}, 8);
        // The next point is drawn before a colour is set, so the pen must be gold again here.
        mesh.color = Color::hex(0xF2C14E);
    }
    mesh.transform = Mat4{1};
}

void quazzle(MeshBuilder& mesh) {
    shell(mesh, {0.55F, 0.3F, 0.1F}, [](Vec3) { return 0.016F; });
    // The shell takes the pen's colour; the beanie's quarters are painted afterwards, below.
    mesh.color = Color::hex(0xF2C14E);
    mesh.cylinder({0, 0.11F, 0}, {0, 0.15F, 0}, 0.005F, 8);
    mesh.color = Color::hex(0xE02D44);
    mesh.box({0.16F, 0.005F, 0.025F}, {0, 0.152F, 0});
    mesh.color = Color::hex(0x1673D6);
    // Raised 4 mm above the first blade: both are 5 mm thick, so they overlap by 1 mm, but their
    // tops are at different heights and do not flicker where they cross.
    mesh.box({0.025F, 0.005F, 0.16F}, {0, 0.156F, 0});
}

void cactus(MeshBuilder& mesh) {
    mesh.color = Color::hex(0x2E8B57);
    mesh.cylinder({0, 0.12F, 0}, {0, 0.2F, 0}, 0.03F, 14);
    mesh.sphere(0.03F, {0, 0.2F, 0}, 14);
    for (const float side : {-1.0F, 1.0F}) {
        mesh.cylinder({side * 0.025F, 0.15F, 0}, {side * 0.058F, 0.15F, 0}, 0.014F, 10);
        mesh.cylinder({side * 0.058F, 0.15F, 0}, {side * 0.058F, 0.185F, 0}, 0.014F, 10);
        mesh.sphere(0.014F, {side * 0.058F, 0.185F, 0}, 10);
    }
    mesh.color = Color::hex(0xFF5FA8);
    mesh.sphere(0.015F, {0, 0.233F, 0}, 10);
    mesh.color = Color::hex(0xC0703A);
    const std::array<Vec2, 3> pot{Vec2{0.034F, 0.09F}, {0.046F, 0.125F}, {0.0F, 0.126F}};
    mesh.lathe(pot, 16);
}

void gafas(MeshBuilder& mesh) {
    mesh.color = Color::hex(0x111318);
    for (const float side : {-1.0F, 1.0F}) {
        mesh.cylinder({side * 0.036F, -0.005F, 0.106F}, {side * 0.036F, -0.005F, 0.112F}, 0.027F, 20);
        mesh.box({0.006F, 0.008F, 0.11F}, {side * 0.09F, 0.0F, 0.055F});
    }
    mesh.box({0.024F, 0.007F, 0.006F}, {0, 0.005F, 0.11F});
    mesh.color = Color::hex(0xF2C14E);
    for (const float side : {-1.0F, 1.0F}) mesh.box({0.056F, 0.006F, 0.004F}, {side * 0.036F, 0.02F, 0.111F});
}

void voltrik(MeshBuilder& mesh) {
    mesh.color = Color::hex(0xFFE35C);
    mesh.transform = compose({0, 0.16F, 0}, angleAxis(90, kRight));
    mesh.torus(0.075F, 0.008F, 32, 6);
    mesh.transform = Mat4{1};
    for (int bolt = 0; bolt < 5; ++bolt) {
        const float around = static_cast<float>(bolt) / 5 * 2 * kPi;
        const Vec3 at{std::sin(around) * 0.075F, 0.16F, std::cos(around) * 0.075F};
        mesh.color = Color::hex(0x4FB2FF);
        mesh.transform = compose(at, angleAxis(around * kRadToDeg, kUp) * angleAxis(25, kForward));
        mesh.box({0.008F, 0.05F, 0.004F}, {0, 0.02F, 0});
        mesh.transform = Mat4{1};
    }
}

void spindra(MeshBuilder& mesh) {
    mesh.transform = compose({0, 0.085F, 0.085F}, angleAxis(32, kRight));
    for (int turn = 0; turn < 5; ++turn) {
        const float from = static_cast<float>(turn) / 5;
        const float to = static_cast<float>(turn + 1) / 5;
        mesh.color = turn % 2 == 0 ? Color::hex(0xF7F2FF) : Color::hex(0xF2C14E);
        // Adds 1 mm to the upper radius, so a lip marks the joint: the first band ends at 0.0202
        // and the second starts at 0.0192.
        const std::array<Vec2, 2> ring{Vec2{0.024F * (1 - from), 0.12F * from},
                                       {0.024F * (1 - to) + 0.001F, 0.12F * to}};
        mesh.lathe(ring, 14);
    }
    mesh.transform = Mat4{1};
}

} // namespace

const std::map<std::string_view, Shape>& seasonRewards() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The keys are views of string literals, which live as long; a key made from a
    // temporary string would dangle.
    static const std::map<std::string_view, Shape> rewards{
        {"capitan", capitan}, {"hipster", hipster}, {"vr", vr},       {"tavrin", tavrin},   {"dunsel", dunsel},
        {"cascos", cascos},   {"norvale", norvale}, {"trex", trex},   {"pellumo", pellumo}, {"brinto", brinto},
        {"quazzle", quazzle}, {"cactus", cactus},   {"gafas", gafas}, {"voltrik", voltrik}, {"spindra", spindra}};
    return rewards;
}

} // namespace tc::headwear
