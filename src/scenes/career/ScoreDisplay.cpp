// What a level shows of its progress while it is played.
#include "engine/audio/AudioSource.h"
#include "game/career/LevelTable.h"
#include "game/career/Missions.h"
#include "game/career/level/ScoreBar.h"
#include "game/career/missions/MissionShowerScript.h"
#include "game/core/DataSaver.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "scenes/career/LevelParts.h"
#include "scenes/kit/Kit.h"
#include "scenes/pitch/Pitch.h"

namespace tc {

namespace {

using kit::literal;

Object& addPill(Object& parent, std::string name, const Place& where) {
    return kit::shape(parent, std::move(name), where, {Color::hex(0x16306B, 0.9F), kit::kInk.withAlpha(0.9F)},
                      kit::kRound)
        .outlined(kit::kPanelEdge.withAlpha(0.55F), 1.2F)
        .object();
}

// Starts at zero and stays on one line however long the figure grows. The punch clip sits on the
// number's own object, so the script that is handed this text can reach the clip through it.
Text& addNumber(Object& parent, const Place& where, float size) {
    Text& number = kit::title(parent, "Value", literal("0"), where, size);
    number.style.wraps = false;
    kit::addClip(number.object(), kit::punch());
    return number;
}

// Puts the stars and their point requirements on the bar's own track, so that their anchors are
// fractions of its width: a mark of 0.5 would stand in its middle.
void addStars(Object& track, ScoreBar& score) {
    // The requirement texts share this parent, so one punch moves them together. addTutorial looks
    // this object up by its path, "Score/Points/Bar/Goals", so the name has to stay in step with
    // it.
    Object& goals = addRect(track, "Goals");
    kit::addClip(goals, kit::punch());
    for (int star = 0; star < kMaxStars; ++star) {
        const Vec2 anchor{kScoreBarMarks.at(star), 0.5F};
        Image& light = kit::icon(track, "Star", "star-off", place::at(anchor, {0, 1.5F}, {27, 27}));
        // The star doubles in size, then settles at 1.12, a little larger than it was unlit, while
        // one full turn brings it back upright.
        kit::addClip(light.object(), AnimationClip{"Light"}
                                         .scale({{0, 1}, {0.16F, 2, Ease::OutQuad}, {0.6F, 1.12F, Ease::OutBack}})
                                         .spin({{0, 0}, {0.6F, -360, Ease::OutCubic}}));
        score.Stars.at(star) = light;
        // Left empty here, as the points needed depend on the level; ScoreBar holds the texts by
        // star index.
        Text& needed = kit::title(goals, "Points", literal(), place::at(anchor, {0, -19}, {42, 14}), 11);
        needed.style.wraps = false;
        score.requirementTexts.at(star) = needed;
    }
    score.StarsSpriteOn = assets::texture("Icons/star");
}

} // namespace

Object& addScoreBar(const LevelStage& stage) {
    // addTutorial finds "Score", "Points" and "Left" by these names, so the bar must be built
    // before the tutorial.
    Object& root = addRect(stage.canvas, "Score", place::band(1, -70, 38, 8));
    auto& score = root.add<ScoreBar>();
    stage.level.scoreBar = score;
    score.starSound = root.add<AudioSource>(assets::sound("Sounds/career/star"));

    Object& points = addPill(root, "Points", place::fill(0, 0, 82, 0));
    score.pointsText = addNumber(points, place::left({35, 0}, {54, 30}), 20);
    Image& filling = kit::bar(points, "Bar", place::band(0.5F, 1, 15));
    // The track begins 65 units in, which leaves the pill's left end to the number.
    rectOf(*filling.object().parent()).setOffsets({65, -6.5F}, {-12, 8.5F});
    filling.fillAmount = 0;
    score.BarFiller = filling;
    addStars(*filling.object().parent(), score);

    Object& left = addPill(root, "Left", place::right({-38, 0}, {76, 38}));
    score.TimerImage = kit::icon(left, "Icon", "boot", place::left({21, 0}, {26, 26}));
    score.ShotsSprite = assets::texture("Icons/boot");
    score.TimerSprite = assets::texture("Icons/stopwatch");
    score.countText = addNumber(left, place::fill(34, 0, 7, 0), 22);
    return root;
}

void addMissionLabel(const LevelStage& stage) {
    Object& root = addRect(stage.canvas, "Mission", place::topLeft({64, -128}, {112, 30}));
    Object& tag = addPill(root, "Tag", place::fill());
    tag.setActive(false);
    kit::icon(tag, "List", "clipboard", place::left({18, 0}, {21, 21}));
    const int mission = DataSaver::instance->currMission;
    // Missions count from 1 and the table from 0, so mission 1 reads entry 0. The check comes
    // first, because a number without a mission has no icon to look up.
    if (missionExists(mission))
        kit::icon(tag, "Kind", missionTable().at(mission - 1).icon, place::right({-17, 0}, {19, 19}));

    auto& label = root.add<MissionShowerScript>();
    label.MyText = addNumber(tag, place::fill(30, 0, 28, 0), 15);
    stage.pitch.judge.MissionShowerr = label;
    const Vec2 away{-140, 0};
    // The clip plays on the root, which stays active, and so can switch on its hidden child. The
    // tag slides in within 0.35 seconds, rests until 2.7 and is gone at 3; Hold keeps it shown
    // until that last key.
    kit::addClip(
        root,
        AnimationClip{"Show"}
            .on("Tag")
            .track({{0, 1}, {3, 0, Ease::Hold}}, [](Object& object, float shown) { object.setActive(shown > 0); })
            .track2({{0, away}, {0.35F, {}, Ease::OutBack}, {2.7F, {}}, {3, away, Ease::InBack}}, setAnchoredPosition));
}

} // namespace tc
