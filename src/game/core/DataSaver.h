// The player's state. Everyone reads and writes its fields directly, and then saves.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tc {

class DataSaver final : public Component {
public:
    inline static Ref<DataSaver> instance;

    std::string GameLanguage = "English";

private:
    void awake() override { instance = this; }
};

} // namespace tc
