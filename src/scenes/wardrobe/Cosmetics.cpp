/*
 * Turns the head cosmetics' shape functions into shared meshes and offers them in two forms:
 * stored templates that add a renderer to an object, and 128 by 128 pictures drawn in code. Both
 * go through `meshOf`, which builds a mesh at its first use and caches it by name. A picture is
 * rasterised triangle by triangle with a depth buffer, a head first and the cosmetic after it.
 * `storeCosmetics` registers both forms; hair styles differ from rewards in material, tint, head
 * and zoom.
 */
#include "scenes/wardrobe/Cosmetics.h"

#include "engine/assets/Assets.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/home/wardrobe/RewardsDresser.h"
#include "scenes/figure/Footballer.h"
#include "scenes/wardrobe/HeadShapes.h"

#include <map>

namespace tc {

namespace {

using headwear::ellipsoid;

// The lowest byte becomes the first channel and the highest the fourth, each scaled to 0..1; a
// byte of 0x80 gives 128 / 255, about 0.5.
Color unpacked(std::uint32_t packed) {
    const auto channel = [packed](int shift) { return static_cast<float>((packed >> shift) & 0xFF) / 255; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

/// Hair is a warm, light tone with fine strands combed back over the head, so that it reads as hair in whatever
/// colour it is tinted, and as brown before a colour is picked.
MeshPtr withStrands(MeshPtr mesh) {
    const Color base = Color::hex(0xD9B48C);
    // The colours are changed in place, so a second pass over the same mesh would darken it again.
    // `meshOf` calls this once, on a freshly built mesh.
    for (Vertex& vertex : mesh->vertices) {
        const Vec3 at = vertex.position;
        // The two waves keep this between 0.6 and 1. The inner sine bends the strands so that they
        // don't run in straight lines.
        const float strands =
            0.8F + 0.12F * std::sin(at.x * 420 + std::sin(at.z * 30) * 3) + 0.08F * std::sin(at.x * 170 - at.y * 60);
        // A sheen across the crown.
        const float sheen = 1 + 0.12F * std::exp(-std::pow((at.y - 0.075F) * 30, 2.0F));
        // Multiplying keeps the shade that the style gave its vertices, such as a darker hair tie.
        vertex.color = (unpacked(vertex.color) * base).shaded(strands * sheen).packed();
    }
    return mesh;
}

/// The cosmetic's mesh, made once and shared by every copy.
MeshPtr meshOf(std::string_view name) {
    // The keys are views, so the characters behind a name must live as long as this map.
    static std::map<std::string_view, MeshPtr> made;
    // This adds an empty entry for a new name. If building then throws, the entry stays empty and
    // the next call tries again.
    MeshPtr& mesh = made[name];
    if (mesh) return mesh;
    MeshBuilder builder;
    const auto& hair = headwear::hairStyles();
    if (const auto style = hair.find(name); style != hair.end()) {
        style->second(builder);
        return mesh = withStrands(builder.finish());
    }
    // A name that is neither a hair style nor a reward throws here.
    headwear::seasonRewards().at(name)(builder);
    if (name == "quazzle") {
        // The propeller beanie in four colours.
        mesh = builder.finish();
        for (Vertex& vertex : mesh->vertices) {
            if (vertex.color != kWhite.packed()) continue;
            // One side of x counts 1 and one side of z counts 2, giving 0 to 3. A vertex at x =
            // 0.05, z = -0.02 gets 1, the second colour. Vertices that aren't pure white were
            // skipped above and keep their own colour.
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

/// The shadow of a head under a hair style's picture: no face, so that the eye goes to the hair.
MeshPtr silhouetteHead() {
    static const MeshPtr head = [] {
        MeshBuilder builder;
        builder.color = Color::hex(0x8A9CC0);
        ellipsoid(builder, {}, kSkullRadii);
        ellipsoid(builder, {0, -0.075F, 0.03F}, {0.07F, 0.06F, 0.075F});
        builder.cylinder({0, -0.2F, -0.01F}, {0, -0.08F, -0.01F}, 0.055F, 16);
        return builder.finish();
    }();
    return head;
}

/// A three-quarter view of the cosmetic on a head, drawn straight from the meshes. A hair style is drawn closer, in a
/// brown, over the shadow of a head.
TexturePtr picture(std::string_view name, Color tint, bool hair) {
    const MeshPtr mesh = meshOf(name);
    const MeshPtr head = hair ? silhouetteHead() : pictureHead();
    return Texture::generate({128, 128}, [mesh, head, tint, hair] {
        constexpr int kSide = 128;
        // The rightmost turn applies first: the head swings 30 degrees about the vertical, then
        // tilts.
        const Quat view = angleAxis(hair ? -24.0F : -18.0F, kRight) * angleAxis(-30, kUp);
        const Vec3 light = normalized(Vec3{-0.4F, 0.7F, 0.6F});
        const Vec3 centre{0, hair ? 0.045F : 0.03F, 0};
        // At 380 pixels per metre the picture spans about 0.34 metres, at 300 about 0.43.
        const float kPixelsPerMetre = hair ? 380.0F : 300.0F;
        // A larger z is nearer the viewer, so each pixel starts far behind everything.
        std::vector<float> depth(kSide * kSide, -1e9F);
        Bitmap bitmap{Size{kSide}};
        const auto toScreen = [&](Vec3 point) {
            const Vec3 seen = view * (point - centre);
            return Vec3{kSide / 2.0F + seen.x * kPixelsPerMetre, kSide / 2.0F + seen.y * kPixelsPerMetre, seen.z};
        };
        for (const auto& [drawn, paint] : {std::pair{head, kWhite}, std::pair{mesh, tint}}) {
            for (const auto& part : drawn->parts) {
                for (std::size_t corner = 0; corner + 2 < part.size(); corner += 3) {
                    const Vertex& a = drawn->vertices[part[corner]];
                    const Vertex& b = drawn->vertices[part[corner + 1]];
                    const Vertex& c = drawn->vertices[part[corner + 2]];
                    const std::array screen{toScreen(a.position), toScreen(b.position), toScreen(c.position)};
                    Vec3 normal = view * normalized(glm::cross(b.position - a.position, c.position - a.position));
                    // Triangles are drawn from both sides, so a normal that points away is turned
                    // to the viewer before lighting.
                    if (normal.z < 0) normal = -normal;
                    const float lit = 0.45F + 0.55F * std::abs(glm::dot(normal, light));
                    // The first corner's colour fills the whole triangle; colours are not blended
                    // between corners.
                    const Color color = (unpacked(a.color) * paint).shaded(lit);
                    // The box is cut to the picture, which keeps the pixel writes in range. A
                    // triangle far off one side gets a low bound above its high one, and the loops
                    // don't run.
                    const Vec2 low =
                        glm::max(glm::min(glm::min(Vec2{screen[0]}, Vec2{screen[1]}), Vec2{screen[2]}), Vec2{0});
                    const Vec2 high = glm::min(glm::max(glm::max(Vec2{screen[0]}, Vec2{screen[1]}), Vec2{screen[2]}),
                                               Vec2{kSide - 1});
                    // Twice the signed area. Dividing the edge values by it makes the three
                    // weights add up to 1 and come out positive inside for either winding. Slivers
                    // with almost no area are skipped, as the division would blow up.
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
                            // An equal depth still overwrites, so where the two surfaces meet the
                            // cosmetic wins over the head drawn before it.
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
        // Each run of this function makes a new material but takes the shared mesh.
        world.storeTemplate("Rewards/" + std::string{name},
                            [name, hair](Object& object) { object.add<MeshRenderer>(meshOf(name), materialOf(hair)); });
    }
    assets::provideTextures("Rewards2D/", [](std::string_view rest) -> TexturePtr {
        const std::vector<std::string_view> known = knownCosmetics();
        const auto name = std::ranges::find(known, rest);
        if (name == known.end()) return nullptr;
        const bool hair = std::ranges::find(kHairStyles, *name) != kHairStyles.end();
        // Passes on the known list's own view and not `rest`, because `meshOf` keeps the name as a
        // key. White leaves a reward's colours as they are.
        return picture(*name, hair ? Color::hex(0xD8A066) : kWhite, hair);
    });
}

} // namespace tc
