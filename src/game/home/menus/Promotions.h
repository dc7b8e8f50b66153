// The two windows that lead out of the game: to its own page in a store, and to our other games.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace tc {

class Image;
class Text;

class RateUsScript final : public Component {
public:
    /// Empty when the settings name no page.
    static std::string gameUrl();
    static void ClickedYes();
};

/// Offers one of the games, once a run. The popup is its object's first child.
class CrossPromoScript final : public Component {
public:
    struct Game {
        std::string name;
        TexturePtr sprite;
        std::string link;
    };

    /// It has been offered in this run.
    inline static bool salio = false;

    /// One without a link is never offered.
    std::vector<Game> games;
    Ref<Image> gameImage;
    Ref<Text> gameName;

    void OnClickPlay() const;
    void OnClickQuit() const;

private:
    void start() override;

    int gameToShow = 0;
};

} // namespace tc
