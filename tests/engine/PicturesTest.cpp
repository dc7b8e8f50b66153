#include "engine/assets/Assets.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

TEST(Pictures, MipmapsHalveAsTheGraphicsLibraryCountsThem) {
    struct Case {
        Size from;
        Size to;
    };
    for (const auto& [from, to] : {Case{{512, 256}, {256, 128}}, Case{{5, 3}, {2, 1}}, Case{{1, 4}, {1, 2}},
                                   Case{{900, 1}, {450, 1}}, Case{{1, 1}, {1, 1}}}) {
        EXPECT_EQ(Bitmap{from}.nextMipmap().size, to) << from.x << "x" << from.y;
    }
    // Each pixel is the mean of the two by two above it, channel by channel; an odd last column is left out.
    Bitmap square{{3, 2}};
    square.pixels = {0x00000000, 0x04080C10, 0xFFFFFFFF, 0x0C0C0C0C, 0x10101010, 0xFFFFFFFF};
    EXPECT_EQ(square.nextMipmap().pixels, std::vector<std::uint32_t>{0x08090A0B});
}

TEST(Pictures, TheAtlasLetsNearHeightsShareAShelfAndKnowsAStoredFileByName) {
    // Sixteen heights, two pictures to a row of the page: on shelves of one height each they would overflow it.
    Atlas atlas;
    std::vector<TexturePtr> pictures;
    for (int height = 300; height >= 150; height -= 10) {
        const Size size{1000, height};
        pictures.push_back(Texture::generate(size, [size] { return Bitmap{size}; }));
        EXPECT_TRUE(atlas.place(*pictures.back(), 0)) << height;
    }

    atlas.clear();
    const std::string file = assets::folder() + "/Icons/coin.png";
    const TexturePtr coin = Texture::open(file);
    const std::optional<Rect> placed = atlas.place(*coin, 1);
    ASSERT_TRUE(placed);
    const TexturePtr again = Texture::open(file);
    EXPECT_TRUE(atlas.holds(*again));
    EXPECT_EQ(atlas.place(*again, 1)->min, placed->min);
}

class Shown final : public Component {
public:
    explicit Shown(TexturePtr shown) : picture(std::move(shown)) {}
    TexturePtr picture;
};

using SceneChange = EngineTest;

TEST_F(SceneChange, APictureThatTwoScenesInARowShowedIsCarriedOverAndTheRestGo) {
    const auto showing = [](std::vector<std::string> paths) {
        return [paths](World& world) {
            for (const std::string& path : paths)
                world.create(path.substr(path.find('/') + 1)).add<Shown>(assets::texture(path));
        };
    };
    scenes().define("Menu", showing({"Kit/backdrop", "Icons/coin"}));
    scenes().define("Shop", showing({"Kit/backdrop", "Icons/heart"}));
    const auto open = [this](const char* scene) {
        scenes().load(scene);
        runFrames();
        return std::weak_ptr<Texture>{world().find("backdrop")->require<Shown>().picture};
    };
    const std::weak_ptr<Texture> first = open("Menu");
    const std::weak_ptr<Texture> coin = assets::texture("Icons/coin");
    const std::weak_ptr<Texture> second = open("Shop");
    // Nothing was known to be shared yet: the backdrop was read again, and is known now.
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(coin.expired());

    const std::weak_ptr<Texture> heart = assets::texture("Icons/heart");
    EXPECT_EQ(open("Menu").lock(), second.lock());
    EXPECT_TRUE(heart.expired());
}

} // namespace
} // namespace tc
