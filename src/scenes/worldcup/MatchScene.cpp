/*
 * Builds the scene of one match on the ground that buildMatchGround returns. A MundialLevelManager
 * joins the level manager's object and is handed what it works with: the loader, the computer's
 * kicker, the gear of both sides, the crowd's sound and the goal effects. The HUD builders then
 * take that manager, so it has to exist before the canvas is filled.
 */
#include "scenes/worldcup/MatchScene.h"

#include "game/home/wardrobe/CustomizationManager.h"
#include "game/home/wardrobe/ResourceLoader.h"
#include "game/home/wardrobe/RewardsDresser.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "game/career/LevelManager.h"
#include "game/core/LevelLoader.h"
#include "game/shooting/Field.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/ball/shootBall.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/worldcup/offline/MundialLevelManager.h"
#include "scenes/career/LevelHud.h"
#include "scenes/figure/KitPainter.h"
#include "scenes/home/Economy.h"
#include "scenes/kit/Kit.h"
#include "scenes/pitch/Pitch.h"
#include "scenes/worldcup/MatchHud.h"

namespace tc {

namespace {

/// Where the computer aims on the right half of the goal, and likewise on the left.
const std::array kAimPoints{Vec2{3.0F, 1.95F}, Vec2{2.8F, 2.0F},  Vec2{3.05F, 0.6F},
                            Vec2{2.9F, 1.15F}, Vec2{1.7F, 1.95F}, Vec2{1.6F, 0.8F}};

// The kicker goes on the object that pitch.ball belongs to, so no second ball is made here for the
// computer.
shootBall& addComputerKicker(World& world, const Pitch& pitch) {
    auto& kicker = pitch.ball.object().add<shootBall>();
    Object& marks = world.create("AimPoints");
    for (const Vec2& point : kAimPoints) {
        // Every point is mirrored, so six points give twelve targets: {3.0, 1.95} becomes one at x
        // = -3 and one at x = 3, both 1.95 high.
        for (const float side : {-1.0F, 1.0F})
            kicker.targets.emplace_back(marks.addChild("Aim", {side * point.x, point.y, 0}));
    }
    // The targets stand at z = 0, and the end point lies the net's depth further along z, on the
    // middle line at height 0.
    kicker.endPoint = marks.addChild("End", {0, 0, field::kNetDepth});
    kicker.trail = pitch.ballLook.trail;
    kicker.waitToKickTime = 1.2F;
    // A slice for every physics step, so that the ball glides.
    kicker.timeToTarget = 1.1F;
    // Over 1.1 seconds, 138 slices last about 8 ms each. The two numbers have to change together,
    // or the slices no longer match the physics steps.
    kicker.curveSegments = 138;
    kicker.distanceToPoint = 0.01F;
    kicker.minCurve = 0.5F;
    kicker.margeErrorX = 1.9F;
    kicker.margenErrorY = 1.1F;
    return kicker;
}

void handOutGear(MundialLevelManager& match, const Pitch& pitch) {
    const Outfit& worn = pitch.kickerOutfit;
    match.camiseta = worn.shirt;
    match.pantalon = worn.shorts;
    match.calcetines = worn.socks;
    match.botas = worn.boots;
    match.piel = worn.skin;
    match.hexBall = pitch.ballLook.hexagonal;
    match.sphereBall = pitch.ballLook.spherical;
    match.usingHex = pitch.ballLook.hexagonalMaterial;
    match.usingEsf = pitch.ballLook.sphericalMaterial;
    match.dresser = pitch.ball.Player->require<RewardsDresser>();

    // What the wardrobe has equipped, which the kicker's materials take on only once the scene comes to life.
    using Gear = CustomizationManager::GearType;
    const auto equipped = [](int type) {
        return ResourceLoader::GetGearTexture("WorldCup", type, CustomizationManager::GetUsingIndex(type));
    };
    const int ball = CustomizationManager::GetUsingIndex(Gear::BALLS);
    match.myGear = {.ballIndex = ball,
                    .ball = equipped(Gear::BALLS),
                    .boots = equipped(Gear::BOOTS),
                    .skin = equipped(Gear::SKINS)};
    // The computer brings a ball of its own, the smooth one.
    match.iaGear = match.myGear;
    // Boots and skin stay as copied from the player's gear, and just the ball differs. Its texture
    // comes from usingEsf, so that field must be filled in before this.
    match.iaGear.ballIndex = 1;
    match.iaGear.ball = match.usingEsf->texture;

    // Five shades of skin, each with three colours of hair.
    constexpr std::array kSkins{Color::hex(0xF3CBA5), Color::hex(0xE2AC82), Color::hex(0xC98A5E), Color::hex(0x9C6442),
                                Color::hex(0x6B4229)};
    constexpr std::array kHairs{Color::hex(0x2E1D14), Color::hex(0x121014), Color::hex(0x9A6A35)};
    // Gives 15 entries with the hair changing fastest: index 4 is the second skin with the second
    // hair, 1 * 3 + 1.
    for (const Color skin : kSkins) {
        for (const Color hair : kHairs) match.rivalSkins.push_back(paintSkin({skin, hair}));
    }
}

} // namespace

void buildWorldCupMatch(World& world) {
    const auto [pitch, loader, economy, level] = buildMatchGround(world);
    level.isMundial = true;

    // The references run both ways: the ball and the judge get the manager here, and the manager
    // gets the judge's effects below.
    auto& match = level.object().add<MundialLevelManager>();
    pitch.ball.mundialLM = match;
    pitch.judge.mundialLvlManager = match;
    match.loader = loader;
    match.ia = addComputerKicker(world, pitch);
    match.botonTiendaDiamantes = economy.bar.diamondsButton;
    match.AudioToStopAtEnd = pitch.crowd;
    const GoalDetermine& judge = pitch.judge;
    match.testEffects = {judge._effectTop, judge._effectLeft, judge._effectRight, judge._effectCornerLeft,
                         judge._effectCornerRight};
    handOutGear(match, pitch);

    Object& canvas = kit::canvas(world);
    addScoreBoard(canvas, match);
    addTurnBanners(canvas, match);
    match.superShotControl = addFireballButton(canvas, level, pitch, economy).object();
    addResultWindows(canvas, match);
    addPauseWindow(canvas, level, economy);
    match.pauseButton = economy.bar.settingsButton;
}

} // namespace tc
