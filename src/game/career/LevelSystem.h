// The career map, on the object "Levels". It paints the buttons from the saved stars, works out what each star needs
// from the player's skill, and fills the carrier when a level is chosen.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Event.h"
#include "game/career/LevelTable.h"

namespace tc {

class AudioSource;
class GiftScript;
class LevelDetails;
class LivesReset;

class LevelSystem final : public Component {
public:
    using Level = LevelRow;
    using GameMode = LevelMode;

    struct CheckPoint {
        bool locked = true;
        /// Its first level.
        int CheckPointInt = 1;
        /// From 1.
        int CheckPointNumber = 1;
        std::vector<int> NextObjects = std::vector<int>(kLevelsPerCheckpoint);
        /// The fewest stars among its levels.
        int biggestGrade = 0;
    };

    struct References {
        TexturePtr upPartNormal;
        TexturePtr upPartGold;
        TexturePtr upPartSelected;
        /// By the number of stars.
        std::array<TexturePtr, kMaxStars + 1> downPartStars;
        TexturePtr goldCup;
        /// The top of an open checkpoint.
        TexturePtr NormalUp;
        Ref<LevelDetails> window;
        Ref<AudioSource> clickSound;
        Ref<Object> LifeFloatingItem;
        Ref<LivesReset> LivesResetor;
        Ref<Object> LivesResetorOne;
        Ref<Object> travelWindow;
        /// By level number. Child 0 is the top part, holding the number; child 1 the stars, holding the cup.
        std::vector<Ref<Object>> levelTransforms;
        /// Child 0 is the stars, child 1 the top part.
        std::vector<Ref<Object>> checkpointsTransforms;
    };

    /// By level number; entry 0 is never played.
    std::vector<Level> levelData = levelTable().levels;
    std::vector<CheckPoint> checkPointData;
    References references;
    std::vector<Ref<GiftScript>> gifts;
    /// When the map has been painted, with the level to play next: one past the table in a finished stage.
    Event<int> onSetUp;

    Routine UpdateAllTheThings();
    /// A level's button: opens its popup, or the gift that waits there. A number past the table does nothing.
    void SendData(int levelInt);
    /// Fills the carrier with a level, as it stands for this player.
    void chooseLevel(int levelInt);
    /// Offers the lives reset for a checkpoint, counted from 0, if it qualifies.
    bool SendReseetData(int currCheckpoint);
    int GetStarReq(int levelInt, int starNumber) const;

    // For developers.
    static void LoadTestingLevel();
    /// Every level of both stages passed with three stars, saved and painted.
    void PassAllLevels();
    /// Kept for the carousel of house ads on the map, which this build does without.
    static void ShowCarruselAd() {}

private:
    void start() override;

    static void FixList();
    void SetupLevels();
    void SetGifts();
    int GetNextGift();
    void SetupCheckpoints();
    void LevelUpSkillLevel() const;
    void AddNewPermanentSkillLevel(int levelInt) const;
    void workOutStars(int levelInt);
    void openLevel(int level, int stars);
    void finishStage() const;

    /// As it was when the map started: a level-up counts from the next visit.
    int skillLevel = 0;
    int _nextGiftLevel = 0;
    int _nextGiftIndex = 0;
};

} // namespace tc
