// An author's tool: writes the challenge in play to "XmlLevels/Level<number>Data.xml". The game never reads these
// files.
#pragma once

#include "game/career/challenge/ChallengeLevelSettings.h"

namespace tc {

/// On one line, without a declaration.
std::string challengeXml(const ChallengeLevelSettings& level, int levelNumber);

class ChallengeLevelDataSaver final : public Component {
public:
    /// The game's own data, not the player's. Empty is the folder of the stored assets.
    std::string dataPath;
    int levelNumber = 0;
    bool overwriteLevel = false;
    Ref<Object> ball, barrier;
    bool _hasGK = true;
    bool _hasWall = false;

    /// Unless both `overwrite` and `overwriteLevel` allow it, a taken number moves on to the next free one.
    /// Answers the file written, or nothing when it could not be.
    std::optional<std::string> Save(bool overwrite);
    /// A phase as the pitch stands now.
    ChallengeLevelSettings::PhaseInfo FillPhase() const;

private:
    void awake() override { levelNumber = ChallengeLevelSettings::Instance->levelNumber; }
};

} // namespace tc
