/*
 * Tests the scenery that moves or changes around the goal: flip books of textures, the stadium's
 * look for each stage and the net. Components are filled in first and then advanced with runFrames
 * or runSeconds, since the first frame already uses what they were given. What they did is read
 * from the materials, the smoke and the mesh that they change.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/career/LevelManager.h"
#include "game/shooting/scenery/GoalNet.h"
#include "game/shooting/scenery/animacion_crowd.h"
#include "game/shooting/scenery/stageManager.h"
#include "support/PlayerTest.h"

namespace tc {

namespace {

// The pages look alike, and the tests tell them apart by pointer, so each is painted on its own.
std::vector<TexturePtr> blankPages(int count) {
    std::vector<TexturePtr> pages;
    while (std::ssize(pages) < count) pages.push_back(Texture::paint({1, 1}, [](Vec2) { return kWhite; }));
    return pages;
}

animacion_crowd& addBook(Object& object) {
    auto& book = object.add<animacion_crowd>();
    book.mainMat = makeMaterial();
    return book;
}

class Scenery : public PlayerTest {
protected:
    // The flag is static and would otherwise carry the prize wheel's look into later tests.
    ~Scenery() override { LevelManager::Ruleta = false; }

    /// The numbers of the pages that a book turns to, in order.
    std::string pagesShown(int pageCount, bool pingPong) {
        animacion_crowd& book = addBook(world().create("Book"));
        book.sprites = blankPages(pageCount);
        book.pingPong = pingPong;
        std::string shown;
        // 52 frames are enough for seven page turns, and the cut at the end drops those beyond.
        for (int frame = 0; frame < 52; ++frame) {
            runFrames();
            // Taking the texture away after each frame makes a page count only when the book sets
            // it again. That is how a book of one page can show "0000000" instead of a single 0.
            const auto page = std::ranges::find(book.sprites, std::exchange(book.mainMat->texture, nullptr));
            if (page != book.sprites.end()) shown += std::to_string(page - book.sprites.begin());
        }
        return shown.substr(0, 7);
    }
};

TEST_F(Scenery, FlipBooksCycleOrTurnRound) {
    EXPECT_EQ(pagesShown(3, false), "0120120");
    // When the book turns round, the end pages are not shown twice in a row.
    EXPECT_EQ(pagesShown(3, true), "0121012");
    EXPECT_EQ(pagesShown(1, true), "0000000");
    EXPECT_EQ(pagesShown(0, false), "");
}

TEST_F(Scenery, TheStadiumIsDressedForTheStage) {
    struct Case {
        int playerStage;
        bool prizeWheel;
        int flagSets;
        int dressing;
    };
    DataSaver& player = startPlayer();
    // The stage wraps at the number of flag sets: stage 4 with three sets gives dressing 1, and
    // stage 1 with one set gives 0. The prize wheel takes dressing 2 although the player is at
    // stage 0.
    for (const Case& each : {Case{1, false, 3, 1}, Case{0, true, 3, 2}, Case{1, false, 1, 0}, Case{4, false, 3, 1}}) {
        player.currentStage = each.playerStage;
        LevelManager::Ruleta = each.prizeWheel;
        Object& stadium = world().create("Stadium");
        animacion_crowd& crowd = addBook(stadium);
        auto& smoke = stadium.add<ParticleSystem>(ParticleSettings{});
        auto& stage = stadium.add<stageManager>();
        stage.crowdMaterial = crowd;
        stage.crowdTextures = {{blankPages(2)}, {blankPages(2)}, {blankPages(2)}};
        stage.banderasTextures.resize(each.flagSets);
        stage.yellowSmoke = {smoke};
        stage.yellowSmokeColors = {kWhite, kBlack, kClear};
        stage.goalKeeperMaterial = {makeMaterial(), makeMaterial()};
        stage.goalkeeperTex = stage.crowdTextures;

        const std::vector<TexturePtr>& pages = stage.crowdTextures[each.dressing].textures;
        // The first frame must find the pages already in the book, so the dressing has to be
        // handed over before the book starts to run.
        runFrames();
        EXPECT_EQ(crowd.mainMat->texture, pages[0]);
        EXPECT_EQ(stage.goalKeeperMaterial[1]->texture, pages[1]);
        EXPECT_EQ(smoke.startColor, stage.yellowSmokeColors[each.dressing]);
        runSeconds(0.26F);
        EXPECT_EQ(crowd.mainMat->texture, pages[1]) << "the book was filled too late to run";
    }
}

TEST_F(Scenery, TheNetBulgesOnceForAShotAndSettles) {
    const Size cells{12, 8};
    // The sheet is flat at z = 0, so the depth of the mesh's bounds measures the bulge alone. The
    // ball is aimed at its middle, 1.8 by 1.2.
    const MeshPtr mesh = MeshBuilder{}.grid(cells, [](Vec2 at) { return Vertex{{at * Vec2{3.6F, 2.4F}, 0}}; }).finish();
    auto& net = world().create("Net").add<GoalNet>(mesh, std::vector{GoalNet::Sheet{0, cells, kForward}});
    net.ball = world().create("Ball", {1.8F, 1.2F, -20});
    int hits = 0;
    net.onHit.subscribe(net, [&hits] { ++hits; });

    float deepest = 0;
    for (int frame = 0; frame < 100; ++frame) {
        // At 25/60 a frame the ball covers its 19.84 units in 48 frames and then rests there for
        // the remaining 52, which must not count as more hits.
        net.ball->setPosition(moveTowards(net.ball->position(), {1.8F, 1.2F, -0.16F}, 25.0F / 60));
        runFrames();
        // The net swings back, so the largest depth is kept over the whole run.
        deepest = std::max(deepest, mesh->bounds().max.z);
    }
    EXPECT_EQ(hits, 1);
    EXPECT_GT(deepest, 0.4F);
    EXPECT_LT(deepest, 1.5F);

    runSeconds(3);
    EXPECT_LT(mesh->bounds().size().z, 0.02F);
}

} // namespace

} // namespace tc
