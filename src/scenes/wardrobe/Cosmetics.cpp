#include "scenes/wardrobe/Cosmetics.h"

#include "engine/assets/Assets.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/home/wardrobe/RewardsDresser.h"
#include "scenes/figure/Footballer.h"

#include <map>

namespace tc {

namespace {

// Places are metres from the middle of the skull, with the face towards +z.

using Shape = std::function<void(MeshBuilder&)>;

/// Up from here, a cap covers the skull: above the brow at the front, over the ears at the sides, and low behind.
struct Hairline {
    float front = 0.42F;
    float side = 0.12F;
    float back = -0.3F;
};

Quat turnFromUp(Vec3 direction) {
    const Vec3 to = normalized(direction);
    const float cosine = glm::dot(kUp, to);
    if (cosine > 0.9999F) return {};
    if (cosine < -0.9999F) return angleAxis(180, kRight);
    return angleAxis(std::acos(cosine) * kRadToDeg, normalized(glm::cross(kUp, to)));
}

/// The skull's surface in a direction from its middle, and the way out from it there.
std::pair<Vec3, Vec3> onSkull(Vec3 direction) {
    const Vec3 d = normalized(direction);
    return {d * kSkullRadii, normalized(d / kSkullRadii)};
}

/// A cap that follows the skull, `thickness` metres thick in each direction.
void shell(MeshBuilder& mesh, const Hairline& line, const std::function<float(Vec3)>& thickness) {
    mesh.grid({56, 18}, [&](Vec2 at) {
        const float around = at.x * 2 * kPi;
        const float facing = -std::cos(around);
        const float low = facing > 0 ? lerp(line.side, line.front, facing) : lerp(line.side, line.back, -facing);
        const float height = lerp(low, 1.0F, at.y * at.y * (3 - 2 * at.y) * 0.999F);
        const float across = std::sqrt(1 - height * height);
        const Vec3 d{across * std::sin(around), height, -across * std::cos(around)};
        const auto [point, out] = onSkull(d);
        return Vertex{point + out * (0.006F + thickness(d)), out};
    });
}

/// A cone from `base` outwards, `length` long.
void spike(MeshBuilder& mesh, Vec3 base, Vec3 direction, float radius, float length) {
    const Mat4 pen = mesh.transform;
    mesh.transform = pen * compose(base, turnFromUp(direction));
    const std::array<Vec2, 3> outline{Vec2{radius, 0}, {radius * 0.45F, length * 0.6F}, {0.001F, length}};
    mesh.lathe(outline, 12);
    mesh.transform = pen;
}

void ellipsoid(MeshBuilder& mesh, Vec3 centre, Vec3 radii, Quat turn = {}) {
    const Mat4 pen = mesh.transform;
    mesh.transform = pen * compose(centre, turn, radii);
    mesh.sphere(1, {}, 16);
    mesh.transform = pen;
}

/// Points spread evenly over the sphere, in the order of a spiral from the top.
Vec3 spread(int index, int count) {
    const float height = 1 - 2 * (static_cast<float>(index) + 0.5F) / static_cast<float>(count);
    const float across = std::sqrt(1 - height * height);
    const float around = static_cast<float>(index) * 2.39996F;
    return {across * std::sin(around), height, across * std::cos(around)};
}

bool underHair(Vec3 d, const Hairline& line) {
    const Vec3 flat = normalized(Vec3{d.x, 0, d.z});
    const float low = flat.z > 0 ? lerp(line.side, line.front, flat.z) : lerp(line.side, line.back, -flat.z);
    return d.y > low + 0.06F;
}

// The hair styles are drawn in greys, which the chosen colour tints.

const std::map<std::string_view, Shape>& hairStyles() {
    static const std::map<std::string_view, Shape> styles{
        {"crest",
         [](MeshBuilder& mesh) {
             mesh.color = kWhite.shaded(0.95F);
             shell(mesh, {}, [](Vec3 d) {
                 const float quiff = clamp01(d.z * 1.6F + 0.3F) * clamp01((d.y - 0.3F) * 2.2F) * (1 - d.x * d.x * 2.5F);
                 return 0.008F + 0.05F * quiff + 0.003F * std::sin(d.x * 70 + d.z * 20);
             });
         }},
        {"afro",
         [](MeshBuilder& mesh) {
             mesh.color = kWhite.shaded(0.9F);
             shell(mesh, {0.5F, 0.05F, -0.45F}, [](Vec3 d) {
                 return 0.05F + 0.012F * d.y + 0.004F * std::sin(d.x * 40) * std::sin(d.z * 40 + d.y * 30);
             });
         }},
        {"bun",
         [](MeshBuilder& mesh) {
             mesh.color = kWhite.shaded(0.92F);
             shell(mesh, {0.48F, 0.15F, -0.3F}, [](Vec3) { return 0.004F; });
             ellipsoid(mesh, {0, 0.1F, -0.075F}, Vec3{0.042F});
             mesh.color = kWhite.shaded(0.6F);
             mesh.transform = compose({0, 0.085F, -0.06F}, angleAxis(-40, kRight));
             mesh.torus(0.03F, 0.008F, 20, 6);
             mesh.transform = Mat4{1};
         }},
        {"spikes",
         [](MeshBuilder& mesh) {
             mesh.color = kWhite.shaded(0.92F);
             const Hairline line{};
             shell(mesh, line, [](Vec3) { return 0.008F; });
             for (int index = 0; index < 44; ++index) {
                 const Vec3 d = spread(index, 80);
                 if (!underHair(d, line)) continue;
                 const auto [point, out] = onSkull(d);
                 spike(mesh, point + out * 0.008F, out + Vec3{0, 0.6F, -0.2F}, 0.02F, 0.055F);
             }
         }},
        {"curls",
         [](MeshBuilder& mesh) {
             mesh.color = kWhite.shaded(0.85F);
             const Hairline line{0.45F, 0.15F, -0.2F};
             shell(mesh, line, [](Vec3) { return 0.012F; });
             mesh.color = kWhite;
             for (int index = 0; index < 90; ++index) {
                 const Vec3 d = spread(index, 130);
                 if (!underHair(d, line)) continue;
                 const auto [point, out] = onSkull(d);
                 ellipsoid(mesh, point + out * 0.018F, Vec3{0.017F});
             }
         }},
        {"mohawk",
         [](MeshBuilder& mesh) {
             mesh.color = kWhite.shaded(0.55F);
             shell(mesh, {0.45F, 0.2F, -0.25F}, [](Vec3) { return 0.0F; });
             mesh.color = kWhite;
             shell(mesh, {0.4F, 0.9F, -0.5F}, [](Vec3 d) {
                 const float ridge = std::exp(-d.x * d.x / (0.13F * 0.13F));
                 return 0.004F + 0.06F * ridge * (0.6F + 0.4F * d.z);
             });
         }},
    };
    return styles;
}

// The season rewards wear their own colours.

void capitan(MeshBuilder& mesh) {
    mesh.color = Color::hex(0xF4F6FA);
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
    shell(mesh, {0.55F, 0.25F, -0.15F}, [](Vec3 d) { return 0.02F + 0.012F * d.y + 0.003F * std::sin(d.x * 60); });
    mesh.color = Color::hex(0x2C4F68);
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
        const float around = (static_cast<float>(leaf) / 22 - 0.5F) * 2 * 2.6F;
        const Vec3 at{std::sin(around) * 0.1F, 0.045F + 0.006F * std::cos(around * 3), std::cos(around) * 0.115F};
        mesh.color = leaf % 2 == 0 ? Color::hex(0xE8B923) : Color::hex(0xC99A17);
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
        const Vec3 d{0, std::cos((t - 0.35F) * 2.4F), -std::sin((t - 0.35F) * 2.4F)};
        const auto [point, out] = onSkull(d);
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
        const std::array<Vec2, 2> ring{Vec2{0.024F * (1 - from), 0.12F * from},
                                       {0.024F * (1 - to) + 0.001F, 0.12F * to}};
        mesh.lathe(ring, 14);
    }
    mesh.transform = Mat4{1};
}

const std::map<std::string_view, Shape>& seasonRewards() {
    static const std::map<std::string_view, Shape> rewards{
        {"capitan", capitan}, {"hipster", hipster}, {"vr", vr},       {"tavrin", tavrin},   {"dunsel", dunsel},
        {"cascos", cascos},   {"norvale", norvale}, {"trex", trex},   {"pellumo", pellumo}, {"brinto", brinto},
        {"quazzle", quazzle}, {"cactus", cactus},   {"gafas", gafas}, {"voltrik", voltrik}, {"spindra", spindra}};
    return rewards;
}

/// The cosmetic's mesh, made once and shared by every copy.
MeshPtr meshOf(std::string_view name) {
    static std::map<std::string_view, MeshPtr> made;
    MeshPtr& mesh = made[name];
    if (mesh) return mesh;
    MeshBuilder builder;
    const auto& hair = hairStyles();
    if (const auto style = hair.find(name); style != hair.end()) {
        style->second(builder);
    } else {
        seasonRewards().at(name)(builder);
    }
    if (name == "quazzle") {
        // The propeller beanie in four colours.
        mesh = builder.finish();
        for (Vertex& vertex : mesh->vertices) {
            if (vertex.color != kWhite.packed()) continue;
            const int quarter = (vertex.position.x > 0 ? 1 : 0) + (vertex.position.z > 0 ? 2 : 0);
            constexpr std::array kQuarters{Color::hex(0xE02D44), Color::hex(0xF2C14E), Color::hex(0x1673D6),
                                           Color::hex(0x1FAE55)};
            vertex.color = kQuarters.at(quarter).packed();
        }
        return mesh;
    }
    return mesh = builder.finish();
}

MaterialPtr materialOf(bool hair) {
    return makeMaterial(
        {.doubleSided = true, .specular = hair ? 0.12F : 0.3F, .shininess = hair ? 10.0F : 30.0F, .rim = 0.3F});
}

Color unpacked(std::uint32_t packed) {
    const auto channel = [packed](int shift) { return static_cast<float>((packed >> shift) & 0xFF) / 255; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

/// A plain head for the pictures to sit on: the skull, the face and a neck.
MeshPtr pictureHead() {
    static const MeshPtr head = [] {
        MeshBuilder builder;
        builder.color = Color::hex(0xC98A5E);
        ellipsoid(builder, {}, kSkullRadii);
        ellipsoid(builder, {0, -0.075F, 0.03F}, {0.07F, 0.06F, 0.075F});
        builder.cylinder({0, -0.2F, -0.01F}, {0, -0.08F, -0.01F}, 0.055F, 16);
        builder.color = Color::hex(0x2E1D14);
        for (const float side : {-1.0F, 1.0F}) builder.sphere(0.011F, {side * 0.036F, -0.005F, 0.1F}, 8);
        return builder.finish();
    }();
    return head;
}

/// A three-quarter view of the cosmetic on a head, drawn straight from the meshes; hair in a brown.
TexturePtr picture(std::string_view name, Color tint) {
    const MeshPtr mesh = meshOf(name);
    return Texture::generate({128, 128}, [mesh, tint] {
        constexpr int kSide = 128;
        const Quat view = angleAxis(-18, kRight) * angleAxis(-30, kUp);
        const Vec3 light = normalized(Vec3{-0.4F, 0.7F, 0.6F});
        const Vec3 centre{0, 0.03F, 0};
        constexpr float kPixelsPerMetre = 300;
        std::vector<float> depth(kSide * kSide, -1e9F);
        Bitmap bitmap{Size{kSide}};
        const auto toScreen = [&](Vec3 point) {
            const Vec3 seen = view * (point - centre);
            return Vec3{kSide / 2.0F + seen.x * kPixelsPerMetre, kSide / 2.0F + seen.y * kPixelsPerMetre, seen.z};
        };
        for (const auto& [drawn, paint] : {std::pair{pictureHead(), kWhite}, std::pair{mesh, tint}}) {
            for (const auto& part : drawn->parts) {
                for (std::size_t corner = 0; corner + 2 < part.size(); corner += 3) {
                    const Vertex& a = drawn->vertices[part[corner]];
                    const Vertex& b = drawn->vertices[part[corner + 1]];
                    const Vertex& c = drawn->vertices[part[corner + 2]];
                    const std::array screen{toScreen(a.position), toScreen(b.position), toScreen(c.position)};
                    Vec3 normal = view * normalized(glm::cross(b.position - a.position, c.position - a.position));
                    if (normal.z < 0) normal = -normal;
                    const float lit = 0.45F + 0.55F * std::abs(glm::dot(normal, light));
                    const Color color = (unpacked(a.color) * paint).shaded(lit);
                    const Vec2 low =
                        glm::max(glm::min(glm::min(Vec2{screen[0]}, Vec2{screen[1]}), Vec2{screen[2]}), Vec2{0});
                    const Vec2 high = glm::min(glm::max(glm::max(Vec2{screen[0]}, Vec2{screen[1]}), Vec2{screen[2]}),
                                               Vec2{kSide - 1});
                    const float area = (screen[1].x - screen[0].x) * (screen[2].y - screen[0].y) -
                                       (screen[2].x - screen[0].x) * (screen[1].y - screen[0].y);
                    if (std::abs(area) < 1e-6F) continue;
                    for (int y = static_cast<int>(low.y); y <= static_cast<int>(high.y); ++y) {
                        for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x) {
                            const Vec2 p{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
                            const auto edge = [&](const Vec3& from, const Vec3& to) {
                                return ((to.x - from.x) * (p.y - from.y) - (p.x - from.x) * (to.y - from.y)) / area;
                            };
                            const float wa = edge(screen[1], screen[2]);
                            const float wb = edge(screen[2], screen[0]);
                            const float wc = edge(screen[0], screen[1]);
                            if (wa < 0 || wb < 0 || wc < 0) continue;
                            const float z = wa * screen[0].z + wb * screen[1].z + wc * screen[2].z;
                            float& nearest = depth[static_cast<std::size_t>(y * kSide + x)];
                            if (z < nearest) continue;
                            nearest = z;
                            bitmap.at(x, y) = color.packed();
                        }
                    }
                }
            }
        }
        return bitmap;
    });
}

} // namespace

void storeCosmetics(World& world) {
    for (const std::string_view name : knownCosmetics()) {
        const bool hair = std::ranges::find(kHairStyles, name) != kHairStyles.end();
        world.storeTemplate("Rewards/" + std::string{name},
                            [name, hair](Object& object) { object.add<MeshRenderer>(meshOf(name), materialOf(hair)); });
    }
    assets::provideTextures("Rewards2D/", [](std::string_view rest) -> TexturePtr {
        const std::vector<std::string_view> known = knownCosmetics();
        const auto name = std::ranges::find(known, rest);
        if (name == known.end()) return nullptr;
        const bool hair = std::ranges::find(kHairStyles, *name) != kHairStyles.end();
        return picture(*name, hair ? Color::hex(0x8A5A34) : kWhite);
    });
}

} // namespace tc
