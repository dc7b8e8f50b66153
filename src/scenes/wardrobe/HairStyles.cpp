/*
 * Holds the six hair styles as functions that add their shape to a mesh builder, looked up by
 * name. Most of a style is a `shell` over the skull whose thickness depends on the direction from
 * the head's centre; buns, spikes and curls are set on top of it. Colours are shades of white,
 * because the hair tone and the tint are multiplied in later.
 */
#include "scenes/wardrobe/HeadShapes.h"

namespace tc::headwear {

const std::map<std::string_view, Shape>& hairStyles() {
    static const std::map<std::string_view, Shape> styles{
        {"crest",
         [](MeshBuilder& mesh) {
             mesh.color = kWhite.shaded(0.95F);
             shell(mesh, {}, [](Vec3 d) {
                 const float quiff = clamp01(d.z * 1.6F + 0.3F) * clamp01((d.y - 0.3F) * 2.2F) * (1 - d.x * d.x * 2.5F);
                 // The tuft needs a direction that is forward, high and near the middle. For (0,
                 // 0.8, 0.6) all three factors are 1, so the hair is 0.058 thick before the
                 // ripple.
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
             // Put back to identity, or whatever is added next would be placed like the hair tie.
             mesh.transform = Mat4{1};
         }},
        {"spikes",
         [](MeshBuilder& mesh) {
             mesh.color = kWhite.shaded(0.92F);
             const Hairline line{};
             shell(mesh, line, [](Vec3) { return 0.008F; });
             // `spread` runs from the top down, so 44 of 80 points reach just below the middle of
             // the head; `underHair` drops those outside the hairline.
             for (int index = 0; index < 44; ++index) {
                 const Vec3 d = spread(index, 80);
                 if (!underHair(d, line)) continue;
                 const auto [point, out] = onSkull(d);
                 // The shell's surface is 0.014 off the skull, so a spike's foot is sunk 0.006
                 // into it and no gap shows.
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
                 // The centre sits right on the shell's surface, 0.006 + 0.012 from the skull, so
                 // about half of each curl stands out.
                 ellipsoid(mesh, point + out * 0.018F, Vec3{0.017F});
             }
         }},
        {"mohawk",
         [](MeshBuilder& mesh) {
             mesh.color = kWhite.shaded(0.55F);
             shell(mesh, {0.45F, 0.2F, -0.25F}, [](Vec3) { return 0.0F; });
             mesh.color = kWhite;
             shell(mesh, {0.4F, 0.9F, -0.5F}, [](Vec3 d) {
                 // The ridge falls to 0.37 of its height at 0.13 from the middle line and stands
                 // taller towards the front.
                 const float ridge = std::exp(-d.x * d.x / (0.13F * 0.13F));
                 return 0.004F + 0.06F * ridge * (0.6F + 0.4F * d.z);
             });
         }},
    };
    return styles;
}

} // namespace tc::headwear
