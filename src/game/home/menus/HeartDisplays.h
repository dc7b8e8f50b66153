// Two companions of the top bar.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace tc {

class Text;

/// Mirrors the coins, the fireballs and the hearts, every frame.
class TopPannelInfo final : public Component {
public:
    Ref<Text> CoinsText;
    Ref<Text> SuperShotsText;
    Ref<Text> LivesText;

private:
    void update() override;
};

/// On a heart icon, which breaks with the clip "LonelyStarAnim" when the scene opens with no heart left.
class CheckForLives final : public Component {
public:
    TexturePtr BrokenHeart;
    TexturePtr Heart;

    void ResetBrokenHeart() const;

private:
    void start() override;
};

} // namespace tc
