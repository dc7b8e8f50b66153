/*
 * Joins names to code: scenes to the functions that build them, and templates to the functions
 * that fill an object. Beside that it runs the loaders and checks of the game's content in one
 * place.
 */
#include "scenes/Catalog.h"

#include "engine/scene/Scenes.h"
#include "game/core/AudioManager.h"
#include "game/home/economy/ChestTable.h"
#include "game/worldcup/online/PhotonConnection.h"
#include "scenes/career/ChallengeScenes.h"
#include "scenes/career/LevelScene.h"
#include "scenes/figure/KeeperControllers.h"
#include "scenes/home/HomeScene.h"
#include "scenes/online/OnlineMatchScene.h"
#include "scenes/pitch/Dressing.h"
#include "scenes/startup/ConsentScene.h"
#include "scenes/startup/SplashScene.h"
#include "scenes/testing/TestingScene.h"
#include "scenes/wardrobe/Cosmetics.h"
#include "scenes/wardrobe/GearArt.h"
#include "scenes/worldcup/MatchScene.h"
#include "scenes/worldcup/Teams.h"

namespace tc {

void checkContent() {
    // These are called for what happens while they run; nothing they may return is used.
    checkCareerContent();
    chestTable();
    loadDressings();
    keeperControllers();
    checkWorldCupContent();
    checkWardrobeContent();
}

void defineScenes(Scenes& scenes) {
    // The names are keys, so whatever asks for a scene must spell them exactly. "Home +
    // ChallengeMode" is one name with one builder.
    scenes.define("Splash", buildSplash);
    scenes.define("GDPR", buildConsent);
    scenes.define("Home", buildHome);
    scenes.define("Level1", buildLevel);
    scenes.define("LevelMundial", buildWorldCupMatch);
    scenes.define("LevelMundialOnline", buildOnlineMatch);
    scenes.define("Home + ChallengeMode", buildChallengeHome);
    scenes.define("ChallengeLevel", buildChallengeLevel);
    scenes.define("Testing", buildTesting);
}

void storeTemplates(World& world) {
    provideGearTextures();
    storeCosmetics(world);
    // The lambdas capture nothing, so they can still be run after this function has returned.
    world.storeTemplate("Audio manager", [](Object& object) { object.add<AudioManager>(); });
    storeGameManager(world);
    // The name is read from the class's own prefab, so a change there carries over to here.
    world.storeTemplate(std::string{PhotonConnection::prefab.Name},
                        [](Object& object) { object.add<PhotonConnection>(); });
}

} // namespace tc
