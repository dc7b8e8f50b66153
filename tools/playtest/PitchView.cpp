/*
 * Reads the running game into JSON: the level's counters, the ball, the keeper and the targets,
 * and the gear the kicker wears. The describe functions take their values from static members,
 * `share` pointers and the world's components, so each answer holds for the moment of the call.
 * Verdicts differ: a shot's result arrives as an event, so `VerdictBook` has to be listening
 * beforehand. `watchVerdicts` creates it, and must have run before `describePitch` is called.
 */
#include "PitchView.h"

#include "engine/physics/RigidBody.h"
#include "game/career/LevelManager.h"
#include "game/home/economy/Ruleta.h"
#include "game/home/wardrobe/CustomizationManager.h"
#include "game/home/wardrobe/PlayerSkinMaterial.h"
#include "game/home/wardrobe/ResourceLoader.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/keeper/GoalKeeper.h"
#include "game/shooting/targets/BoxScript.h"
#include "game/shooting/targets/DianaScript.h"
#include "game/shooting/targets/GoalSpotMode.h"
#include "game/shooting/targets/circleScript.h"
#include "game/shooting/wall/BarreraScript.h"

#include <nlohmann/json.hpp>

namespace tc {

namespace {

// Indexed by the number of an `Area`, so the order has to follow that enum: value 3 gives
// "Normal". Both name tables are read with `at`, which throws on a value past the end.
constexpr std::array kAreaNames{"Top", "Left", "Right", "Normal", "CornerLeft", "CornerRight", "None"};
constexpr std::array kModeNames{"FreeKick",    "Penalti", "Palo",     "Diana",
                                "BoxTakeDown", "Circles", "GoalSpot", "Challenge"};

// Collects the result of each finished shot until the next scene has loaded, so a list never mixes
// the shots of two scenes.
class VerdictBook final : public Component {
public:
    inline static Ref<VerdictBook> instance;

    Json verdicts = Json::array();

private:
    void awake() override {
        instance = this;
        scenes().onLoaded.subscribe(*this, [this](const std::string&) { verdicts.clear(); });
        GoalDetermine::EventFinishShoot.subscribe(*this, [this](bool isGoal, Area area) {
            verdicts.push_back({{"isGoal", isGoal}, {"area", kAreaNames.at(static_cast<std::size_t>(area))}});
        });
    }
};

// Comes out as an array of three numbers: nlohmann makes an object of a braced list only when each
// element is a pair that starts with a string.
Json toJson(Vec3 point) { return {point.x, point.y, point.z}; }

template <class T> Json placesOf() {
    Json places = Json::array();
    for (const T* each : world().findAll<T>()) places.push_back(toJson(each->object().position()));
    return places;
}

/// What a player would see to aim at, or to avoid.
Json describeTargets() {
    Json boxes = Json::array();
    for (const BoxScript* box : world().findAll<BoxScript>()) {
        // A box that has its `GroundObject` set is left out of the list.
        if (!box->GroundObject) boxes.push_back(toJson(box->object().position()));
    }
    Json holes = Json::array();
    // The mode is checked first, so in other modes the list stays empty even when the scene holds
    // a steel wall.
    if (LevelManager::LevelGameMode == LevelManager::GameMode::GoalSpot) {
        for (const GoalSpotMode* wall : world().findAll<GoalSpotMode>()) {
            for (const Vec3& hole : wall->holes()) holes.push_back(toJson(hole));
        }
    }
    Json keepers = Json::array();
    // A list of one or none: a keeper who is switched off counts as absent.
    if (GoalKeeper::share && GoalKeeper::share->object().activeInHierarchy())
        keepers.push_back(toJson(GoalKeeper::share->object().position()));
    return {{"boards", placesOf<DianaScript>()},
            {"keeper", keepers},
            {"hoops", placesOf<circleScript>()},
            {"boxes", boxes},
            {"holes", holes},
            {"wall", placesOf<BarreraScript>()},
            {"wheels", placesOf<WheelFace>()}};
}

/// The computer's path shot as the tuning bench sets it.
Json describeComputer() {
    if (!ShootAI::shareAI) return Json::object();
    const ShootAI& ball = *ShootAI::shareAI;
    return {{"willBeShootByUser", ball.willBeShootByUser},
            {"yMiddle", ball.yMiddle},
            {"yEnd", ball.yEnd},
            {"xEnd", ball.xEnd},
            {"yExtra", ball.yExtra}};
}

} // namespace

void watchVerdicts() {
    // `keep` holds on to the book across scene changes; its own `onLoaded` handler is what empties
    // it.
    world().keep(world().instantiate("Verdicts", [](Object& book) { book.add<VerdictBook>(); }));
}

Json describeLevel() {
    using Level = LevelManager;
    // All but `stars` come from static members of `LevelManager`, so they can be read in a scene
    // without a level; `stars` needs the instance and is 0 without one.
    return {{"LevelInt", Level::LevelInt},
            {"LevelGameMode", kModeNames.at(static_cast<std::size_t>(Level::LevelGameMode))},
            {"currShoots", Level::currShoots},
            {"shouldreset", Level::shouldreset},
            {"PointsOrGoals", Level::PointsOrGoals},
            {"Timer", Level::Timer},
            {"Tournament", Level::Tournament},
            {"totalGoals", Level::totalGoals},
            {"SuperShoot", Level::SuperShoot},
            {"ballMultiplicator", Level::ballMultiplicator},
            {"multiplicador", Level::multiplicador()},
            {"gameDone", Level::gameDone},
            {"shooting", Level::shooting},
            {"Paused", Level::Paused},
            {"EsMundial", Level::EsMundial()},
            {"EsOnline", Level::EsOnline()},
            {"Ruleta", Level::Ruleta},
            {"stars", Level::Instance ? Level::Instance->trophyInt : 0}};
}

// `velocity` is what the ball's body has now, while `forward` is the parent's direction scaled by
// `_zVelocity`, so the two can differ.
Json describePitch() {
    if (!Shoot::share) return Json::object();
    const Shoot& shot = *Shoot::share;
    return {{"ball",
             {{"position", toJson(shot.object().position())},
              {"velocity", toJson(shot._ball->velocity)},
              {"forward", toJson(shot.object().parent()->forward() * shot._zVelocity)}}},
            {"computer", describeComputer()},
            {"verdicts", VerdictBook::instance->verdicts},
            {"targets", describeTargets()}};
}

Json describeKicker() {
    const std::vector<PlayerSkinMaterial*> dressed = world().findAll<PlayerSkinMaterial>();
    // A `Refusal`, not an empty answer, so that "nobody to look at" can't be taken for a kicker
    // with nothing on.
    if (dressed.empty()) throw Refusal{"no kicker is dressed in this scene"};
    const PlayerSkinMaterial& kicker = *dressed.front();
    // More than any category holds.
    constexpr int kMostItems = 32;
    // Works backwards from picture to item number: it tries items 0 to 31 until one has the
    // texture on the material. A shirt showing item 4's picture fails on 0 to 3 and returns 4; if
    // two items share a picture, the lower number wins. Null means no material, no texture or no
    // match. `GetGearTexture` is therefore also asked for numbers past the end of a category.
    const auto worn = [&kicker](const MaterialPtr& material, int type) -> Json {
        if (!material || !material->texture) return nullptr;
        for (int item = 0; item < kMostItems; ++item) {
            if (ResourceLoader::GetGearTexture(kicker.game, type, item) == material->texture) return item;
        }
        return nullptr;
    };
    using Gear = CustomizationManager::GearType;
    // The ball's picture is read from the model in use: `esfBall` when `esfModel` is there and
    // active, otherwise `hexBall`.
    const bool smooth = kicker.esfModel && kicker.esfModel->activeInHierarchy();
    return {{"shirt", worn(kicker.shirt, Gear::SHIRT)},
            {"shorts", worn(kicker.shorts, Gear::PANTS)},
            {"socks", worn(kicker.socks, Gear::SOCKS)},
            {"boots", worn(kicker.boots, Gear::BOOTS)},
            {"skin", worn(kicker.skin, Gear::SKINS)},
            {"ball", worn(smooth ? kicker.esfBall : kicker.hexBall, Gear::BALLS)}};
}

} // namespace tc
