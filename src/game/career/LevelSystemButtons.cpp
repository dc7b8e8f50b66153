// How the map paints its level buttons and checkpoints.
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/LevelSystem.h"
#include "game/career/Progress.h"
#include "game/core/DataSaver.h"

namespace tc {

namespace {

/// The medal's picture is larger than the other tops, and has its disc above its middle.
void makeRoomForMedal(Object& top) {
    constexpr Vec2 kSize{81, 81};
    constexpr Vec2 kDrop{0, 16};
    // The size doubles as the mark that this was done. Without the test, each repaint of a gold
    // level would lower the top by another 16.
    if (rectOf(top).sizeDelta() == kSize) return;
    rectOf(top).setSizeDelta(kSize);
    rectOf(top).setAnchoredPosition(rectOf(top).anchoredPosition() - kDrop);
    // The number is a child and sinks with the top, so it is raised by the same 16 to make up for
    // it.
    RectTransform& number = rectOf(top.child(0));
    number.setAnchoredPosition(number.anchoredPosition() + kDrop);
}

} // namespace

void LevelSystem::SetupLevels() {
    DataSaver& player = *DataSaver::instance;
    player.allStars = 0;
    player.completedLevels = 0;
    // A new player's list gets its placeholder first, so that level 1 opens. Thirteen entries make
    // next 13: levels up to 12 are painted from their stars, and 13 opens without any.
    if (stageStars().empty()) stageStars().push_back(kPlaceholderStars);
    const int next = static_cast<int>(std::min(stageStars().size(), levelData.size()));
    log::info("levels amount: {} stage: {}", stageStars().size(), player.currentStage);

    for (int level = 1; level < next; ++level) {
        const int stars = std::clamp(stageStars()[level], 0, kMaxStars);
        // With levels 7 to 12 emptied, level 7 finds 6 completed, so 6 < 6 fails and it opens
        // without stars. Level 8 finds 6 < 7 and ends the loop.
        if (stars > 0) ++player.completedLevels;
        // After a lives reset, the first of the emptied levels is open and the rest of them keep their lock.
        if (player.completedLevels < level - 1) {
            AddNewPermanentSkillLevel(level - 1);
            break;
        }
        player.allStars += stars;
        openLevel(level, stars);
    }
    if (next < std::ssize(levelData)) openLevel(next, 0);
}

void LevelSystem::openLevel(int level, int stars) {
    workOutStars(level);
    // The stars go into the row as well as onto the button, because SetupCheckpoints takes its
    // grades from there and chooseLevel the earlier result.
    levelData.at(level).grade = stars;
    levelData.at(level).starsGot = stars;

    Object& button = *references.levelTransforms.at(level);
    Object& top = button.child(0);
    Object& bottom = button.child(1);
    bottom.require<Image>().sprite = references.downPartStars.at(stars);
    if (stars == kMaxStars) {
        top.require<Image>().sprite = references.upPartGold;
        makeRoomForMedal(top);
        // Only the last level of a cup has this picture changed: level 24 with three stars shows
        // the gold cup, level 18 does not.
        if (level % kLevelsPerCup == 0) bottom.child(0).require<Image>().sprite = references.goldCup;
    } else if (stars > 0) {
        top.require<Image>().sprite = references.upPartNormal;
    } else {
        top.require<Image>().sprite = references.upPartSelected;
        button.require<Animation>().playAutomatically = true;
        button.require<Animation>().play();
    }
    button.require<Button>().interactable = true;
    top.child(0).setActive(true);
    top.child(0).require<Text>().text = std::to_string(level);
}

void LevelSystem::SetupCheckpoints() {
    DataSaver& player = *DataSaver::instance;
    player.activeCheckPoints = 0;
    for (int i = 0; i < std::ssize(checkPointData); ++i) {
        CheckPoint& checkpoint = checkPointData[i];
        checkpoint.CheckPointNumber = i + 1;
        // Starts at the top so that the minimum can only lower it: grades 3, 3, 2, 3, 1, 3 end at
        // 1, and a level that was never opened brings it to 0.
        checkpoint.biggestGrade = kMaxStars;
        int level = checkpoint.CheckPointInt;
        for (int& member : checkpoint.NextObjects) {
            member = level++;
            checkpoint.biggestGrade = std::min(checkpoint.biggestGrade, levelData.at(member).grade);
            levelData.at(member).checkPointNumber = checkpoint.CheckPointNumber;
        }

        // A checkpoint that begins at level 13 opens with 12 levels completed. The count comes
        // from SetupLevels, which therefore has to run first.
        checkpoint.locked = player.completedLevels < checkpoint.CheckPointInt - 1;
        if (checkpoint.locked) continue;
        ++player.activeCheckPoints;
        const Object& flag = *references.checkpointsTransforms.at(i);
        flag.child(0).require<Image>().sprite = references.downPartStars.at(checkpoint.biggestGrade);
        flag.child(1).require<Image>().sprite = references.NormalUp;
    }
}

} // namespace tc
