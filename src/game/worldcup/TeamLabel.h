#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"

namespace tc {

class Image;
class Text;

/// A team on screen: its name in the player's language, its flag, or both.
struct TeamLabel {
    Ref<Text> name;
    Ref<Image> flag;

    void show(int key, Color nameColor = kWhite) const;
};

} // namespace tc
