/*
 * Turns points into a bar position and shows stars and the remaining count. showLevel comes first,
 * because it picks the warning threshold that showCount compares with. showPoints only sets a goal
 * for the bar, which update then approaches frame by frame.
 */
#include "game/career/level/ScoreBar.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tc {

namespace {

constexpr float kBarsPerSecond = 1.2F;
constexpr int kLastSeconds = 5;
constexpr Color kWarning = Color::hex(0xFF8A7A);
/// The stars sound as the notes of a major chord.
constexpr std::array kStarPitches{1.0F, 1.26F, 1.5F};

} // namespace

// Interpolates between neighbouring stars, so uneven requirements still meet evenly drawn marks.
// With requirements 100, 200, 300 and marks 0.31, 0.597, 0.865, 150 points lie halfway from the
// first star to the second: 0.4535. The requirements have to rise from star to star.
float barFill(float points, const StarValues& requirements, const StarMarks& marks) {
    float fromPoints = 0;
    float fromFill = 0;
    for (std::size_t star = 0; star < marks.size(); ++star) {
        const auto needed = static_cast<float>(requirements.at(star));
        if (points <= needed) return lerp(fromFill, marks.at(star), inverseLerp(fromPoints, needed, points));
        fromPoints = needed;
        fromFill = marks.at(star);
    }
    return 1;
}

void ScoreBar::showLevel(const StarValues& requirements, bool timed) {
    for (std::size_t star = 0; star < requirements.size(); ++star)
        requirementTexts.at(star)->text = std::to_string(requirements.at(star));
    TimerImage->sprite = timed ? TimerSprite : ShotsSprite;
    warningCount = timed ? kLastSeconds : 1;
}

void ScoreBar::showPoints(int points, const StarValues& requirements) {
    fill = barFill(static_cast<float>(points), requirements, kScoreBarMarks);
    const std::string shown = std::to_string(points);
    // The exchange hands back the old text, so the clip plays on a change and not on each call
    // with the same points.
    if (std::exchange(pointsText->text, shown) != shown) pointsText->object().require<Animation>().play();
}

void ScoreBar::lightStar(int star) const {
    Image& light = *Stars.at(star);
    light.sprite = StarsSpriteOn;
    light.object().require<Animation>().play();
    starSound->pitch = kStarPitches.at(star);
    starSound->play();
}

void ScoreBar::showCount(int left) {
    // Starting from -1, the first real count gets through; repeats stop here, so the warning clip
    // plays once per number.
    if (std::exchange(lastCurrShots, left) == left) return;
    countText->text = std::to_string(left);
    countText->color = left <= warningCount ? kWarning : kWhite;
    if (left <= warningCount) countText->object().require<Animation>().play();
}

void ScoreBar::update() {
    // At 1.2 bars a second, a climb from empty to full takes about 0.83 seconds.
    BarFiller->fillAmount = moveTowards(BarFiller->fillAmount, fill, kBarsPerSecond * Time::realDelta());
}

} // namespace tc
