// Lets a test start from a player who has already come some way:
//
//     SaveClass save = careerSave(14);
//     save.coins = 5000;
//     writeSave(data, save);
//     TestGame game{data, {"--scene", "Home"}};
#pragma once

#include "client/ScratchFolder.h"
#include "game/core/SaveFile.h"

namespace tc {

/// A new game, but for these levels of the first stage. The star chest has counted their stars already.
inline SaveClass careerSave(int levelsPassed, int starsEach = 2) {
    SaveClass save;
    save.passedLevelsStars = {std::vector<int>(levelsPassed + 1, starsEach)};
    save.passedLevelsStars[0][0] = 3;
    save.passedLevelsSkillLevel = {std::vector<int>(levelsPassed + 1)};
    save.savedAllStars = levelsPassed * starsEach;
    save.currMission = 1;
    return save;
}

inline void writeSave(const ScratchFolder& data, const SaveClass& save) {
    data.write(std::string{kSaveFileName}, encodeSave(save));
}

/// What the game has saved.
inline SaveClass readSave(const ScratchFolder& data) { return decodeSave(data.read(std::string{kSaveFileName})); }

/// Such as R"({"GDPR": 1, "LastGiftCollecte": 6})".
inline void writePreferences(const ScratchFolder& data, const std::string& json) {
    data.write("preferences.json", json);
}

} // namespace tc
