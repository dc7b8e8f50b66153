/*
 * Fills the stands with a crowd, flags, smoke, camera flashes and confetti, and gathers what
 * changes with the stage in one `stageManager`. The crowd and the flags are single meshes animated
 * as flip books; the rest are particle systems. The same two books are also given to a
 * `CrowdCheer`, together with bursts that wait for it, so the books must exist before the cheer is
 * added. The lists of textures and colours are parallel, with one entry for each dressing.
 */
#include "scenes/pitch/Supporters.h"

#include "engine/assets/Assets.h"
#include "engine/render/ParticleSystem.h"
#include "game/shooting/scenery/CrowdCheer.h"
#include "game/shooting/scenery/animacion_crowd.h"
#include "game/shooting/scenery/stageManager.h"
#include "scenes/pitch/Bowl.h"
#include "scenes/pitch/Dressing.h"
#include "scenes/pitch/Unlit.h"

namespace tc {

namespace {

using namespace bowl;

/// The goal is seen against this much of the lower tier, either side of its middle: nothing there may catch the eye.
constexpr float kQuietZone = 6.5F;

// The surface must have its material by now, as the book takes the first one.
animacion_crowd& addFlipBook(const MeshRenderer& surface, float secondsPerPage) {
    auto& book = surface.object().add<animacion_crowd>();
    book.mainMat = surface.materials.at(0);
    book.speed = secondsPerPage;
    return book;
}

animacion_crowd& addCrowd(Object& stadium) {
    // Dim and cool, so that the ball and the goal stand out; darker still under the balcony and the roof.
    const Color lit{1, 1, 1};
    const Color dim{0.7F, 0.72F, 0.84F};
    const Color covered{0.42F, 0.44F, 0.64F};
    MeshBuilder mesh;
    // The lower tier already starts dim and goes not quite halfway to the covered shade: its red
    // falls from 0.77 to about 0.57. The upper tier goes the whole way, from 1 to 0.42. The last
    // numbers differ by a half, so that the tiers do not repeat the same picture one above the
    // other.
    sweep(mesh, {kLowerFront, kLowerBack, dim.shaded(1.1F), lerp(dim, covered, 0.45F), kCrowdTile, 0.53F});
    sweep(mesh, {kUpperFront, kUpperBack, lit, covered, kCrowdTile, 0.03F});
    MeshRenderer& crowd = addMesh(stadium, "Crowd", mesh.finish(), unlit());
    crowd.material().mipBias = -0.3F;
    return addFlipBook(crowd, 0.11F);
}

animacion_crowd& addFlags(Object& stadium) {
    // A fixed seed gives the same flags every time. Each draw moves the sequence on, so adding,
    // removing or reordering one changes all the flags after it.
    Random random{11};
    int design = 0;
    MeshBuilder mesh;
    for (float along = -circuit() / 2; along < circuit() / 2; along += random.range(1.8F, 4.2F)) {
        // The draw stands first so that it is made for every flag; behind the test for the quiet
        // zone it would be skipped there, and the later flags would change.
        const bool upstairs = random.value() < 0.5F || std::abs(along) < kQuietZone;
        const float back = random.range(0.02F, 0.42F);
        const float size = random.range(1.5F, 2.1F);
        // Steps on from the last design instead of drawing afresh, so neighbours differ unless the
        // step is a multiple of `kFlagDesigns`.
        design = (design + random.range(1, 3)) % kFlagDesigns;
        const float cell = static_cast<float>(design) / kFlagDesigns;
        const Vec2 holder = upstairs ? lerp(kUpperFront, kUpperBack, back) : lerp(kLowerFront, kLowerBack, back);
        const Quat lean = angleAxis(random.range(-12.0F, 12.0F), kForward);
        // Applied from the right: the flag is sized, leant and shifted, then set in its place in
        // the stand. The quad's foot is at its origin, so it leans about the foot and not about
        // its middle.
        mesh.transform = frameAt(along, holder) * compose({0, 0, -0.5F - back}, lean, Vec3{size});
        mesh.color = upstairs ? Color{0.9F, 0.9F, 0.95F} : Color{0.76F, 0.78F, 0.86F};
        mesh.quad({-0.5F, 0, 0}, {-0.5F, 1, 0}, {0.5F, 1, 0}, {0.5F, 0, 0},
                  {{cell, 0}, {cell + 1.0F / kFlagDesigns, 1}});
    }
    // It has no picture yet; the painted books go to the stage manager in `addSupporters`.
    MeshRenderer& flags = addMesh(stadium, "Flags", mesh.finish(), unlitSprite(nullptr));
    flags.material().queue = -4;
    return addFlipBook(flags, 0.1F);
}

ParticleSystem& addSmoke(Object& stadium, float along) {
    const MaterialPtr puff = unlitSprite(assets::texture("Pitch/smoke"));
    puff->queue = -3;
    // Column 3 of the frame is its position alone. The turn of the stand is dropped, so the
    // emitter keeps the stadium's axes.
    return stadium.addChild("Smoke", frameAt(along, kLowerFront + Vec2{-0.6F, 0.2F})[3])
        .add<ParticleSystem>(ParticleSettings{.rate = 3,
                                              .life = {3.6F, 4.8F},
                                              .speed = {0.8F, 1.2F},
                                              .size = {2.4F, 3.2F},
                                              .spin = {-18, 18},
                                              .spread = 9,
                                              .gravity = {std::copysign(0.14F, along), 0, 0},
                                              .sizeOverLife = {{0, 0.15F}, {0.35F, 0.6F}, {1, 1}},
                                              .alphaOverLife = {{0, 0}, {0.05F, 0.75F}, {0.4F, 0.42F}, {1, 0}},
                                              .prewarm = 4},
                             puff);
}

/// For `duration` seconds at a time, or for ever when that is 0.
ParticleSystem& addCameraFlashes(Object& stadium, float rate, float duration) {
    // Only the height comes from within the tier. The emitter stands at the tier's front, so the
    // rows do not hide the flashes.
    const Vec2 middle = lerp(kUpperFront, kUpperBack, 0.45F);
    return stadium.addChild("Flashes", frameAt(0, {kUpperFront.x, middle.y})[3])
        .add<ParticleSystem>(ParticleSettings{.rate = rate,
                                              .duration = duration,
                                              .life = {0.1F, 0.2F},
                                              .speed = {0, 0},
                                              .size = {0.5F, 0.9F},
                                              .volume = {70, 2.4F, 0},
                                              .alphaOverLife = {{0.3F, 1}, {1, 0}}},
                             unlitSprite(assets::texture("Kit/sparkle"), Blend::Additive));
}

ParticleSystem& addConfetti(Object& stadium) {
    // Clear above and below a band, which makes an oblong slip out of a square particle.
    const TexturePtr slip =
        Texture::paint({8, 8}, [](Vec2 at) { return std::abs(at.y - 0.5F) < 0.3F ? kWhite : kClear; });
    return stadium.addChild("Confetti", frameAt(0, kLowerFront - Vec2{2, 0})[3])
        .add<ParticleSystem>(
            ParticleSettings{.rate = 700,
                             .duration = 0.5F,
                             .life = {1.6F, 2.3F},
                             .speed = {6, 19},
                             .size = {0.16F, 0.28F},
                             .spin = {-600, 600},
                             .volume = {44, 0, 1},
                             .spread = 22,
                             .gravity = {0, -5, 0},
                             .drag = 2.2F,
                             .colors = {kWhite, Color::hex(0xFFE35C), Color::hex(0xFFA51F), Color::hex(0x7FD0FF)}},
            unlitSprite(slip));
}

// Needs the crowd's and the flags' books to be set in `stage`, since it reads them straight away.
void addCheer(Object& stadium, const stageManager& stage) {
    auto& cheer = stadium.add<CrowdCheer>();
    cheer.books = {stage.crowdMaterial, stage.banderasMaterial};
    cheer.bursts = {addConfetti(stadium), addCameraFlashes(stadium, 130, 1.8F)};
    // Otherwise both would go off as soon as the stadium appears.
    for (const auto& burst : cheer.bursts) burst->playOnEnable = false;
}

} // namespace

stageManager& addSupporters(Object& stadium) {
    auto& stage = stadium.add<stageManager>();
    stage.crowdMaterial = addCrowd(stadium);
    stage.banderasMaterial = addFlags(stadium);
    // One plume of each colour on either side, all of them outside `kQuietZone`: the nearest is
    // 8.2 from the middle.
    stage.greenSmoke = {addSmoke(stadium, -8.2F), addSmoke(stadium, 17)};
    stage.yellowSmoke = {addSmoke(stadium, 8.4F), addSmoke(stadium, -16)};
    // A duration of 0 keeps these going all the time, at about two alight at once: 12 a second for
    // 0.15 s each.
    addCameraFlashes(stadium, 12, 0);
    addCheer(stadium, stage);
    // Every list gets its entry in the same pass. Skipping one for some dressing would pair later
    // stages with the wrong colours.
    for (const Dressing& dressing : loadDressings()) {
        stage.crowdTextures.push_back({paintCrowdBook(dressing)});
        stage.banderasTextures.push_back({paintFlagBook(dressing)});
        stage.greenSmokeColors.push_back(dressing.greenSmoke);
        stage.yellowSmokeColors.push_back(dressing.yellowSmoke);
    }
    return stage;
}

} // namespace tc
