// The slot machine of the search window: flags and made-up nicks roll by until the real rival comes to rest.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tc {

class Image;
class Text;

class FlagsChanger final : public Component {
public:
    /// The first starts in the middle, and the second above it.
    Ref<Image> Flag1, Flag2;
    Ref<Text> NickText;
    /// The player's own, and what they are copied from.
    Ref<Image> MyFlagImage, MyFlagReference;
    Ref<Text> MyNickText, MyNickReference;
    /// Optional.
    Ref<Text> TextConnected;
    /// Layout units a second.
    float Speed = 400;

    /// The rival's flag is the next to roll in, and the last.
    void Stop(int country, std::string nick);
    static std::string GetRandomNick();

private:
    void awake() override;
    void onEnable() override;
    void update() override;
    void MoveFlag(Image& flag, float step);
    Image& GetOtherFlag(const Image& flag) const { return Flag1 == &flag ? *Flag2 : *Flag1; }
    void showStranger(Image& flag) const;

    float distanceBetweenFlags = 0;
    bool rivalFound = false;
    bool rivalOnScreen = false;
    bool stopped = false;
    int rivalCountry = 0;
    std::string rivalNick;
};

} // namespace tc
