/*
 * Lets a developer edit live values of the kick, the ball and the keeper. On enabling, the panel
 * waits a frame, copies the current values with GetDefaults and writes them into the fields with
 * ShowValues. ApplyValues goes the other way: UpdateValues parses the fields, and only when all of
 * them and the keeper level pass are the components written. The array index ties everything
 * together, so names, values, fields and both copy lists must keep one order.
 */
#include "game/core/dev/TestingScript.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/DataSaver.h"
#include "game/shooting/ball/Shoot.h"
#include "game/shooting/keeper/GoalKeeperLevel.h"

#include <charconv>
#include <fmt/format.h>

namespace tc {

namespace {

// The last of the 15 indices. It is named because this value needs a conversion and a range check.
constexpr int kKeeperLevel = 14;

constexpr std::array<const char*, TestingScript::kValueCount> kNames{
    "Control limit", "Shortest swipe", "Lift up",      "Lift down", "Sideways",
    "Sideways bend", "Slowest kick",   "Fastest kick", "Nearest z", "Farthest z",
    "Leftmost x",    "Rightmost x",    "Ball mass",    "Ball drag", "Keeper level"};

// The whole text must be one number: " 0.25 " gives 0.25, while "1.5x", "1,5" and an empty text
// give none. from_chars also accepts "inf" and "nan", which is why the result must be finite.
std::optional<float> numberIn(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

const char* TestingScript::nameOf(int index) { return kNames.at(static_cast<std::size_t>(index)); }

// Runs at each enabling, so values typed but not applied before are replaced by the current ones.
void TestingScript::onEnable() { startRoutine(showOnceSet()); }

Routine TestingScript::showOnceSet() {
    // The kick works out its factors for the screen as it starts.
    co_await nextFrame();
    GetDefaults();
    ShowValues();
}

void TestingScript::GetDefaults() {
    if (!shootScript || !gk) return;
    const Shoot& shot = *shootScript;
    const RigidBody& ball = *shot._ball;
    values = {shot._ballControlLimit,
              shot.minDistance,
              shot.factorUp,
              shot.factorDown,
              shot.factorLeftRight,
              shot.factorLeftRightMultiply,
              shot._speedMin,
              shot._speedMax,
              shot._distanceMinZ,
              shot._distanceMaxZ,
              shot._distanceMinX,
              shot._distanceMaxX,
              ball.mass,
              ball.drag,
              static_cast<float>(gk->level())};
}

void TestingScript::ShowValues() {
    // Stops at the shorter of the two, so a panel with fewer fields than values still works.
    for (std::size_t i = 0; i < fields.size() && i < values.size(); ++i) {
        // Short enough for its field. A value whose text is left as shown keeps its every digit.
        shown_.at(i) = fmt::format("{:.4g}", values[i]);
        if (fields[i]) fields[i]->text = shown_[i];
    }
}

bool TestingScript::UpdateValues() {
    for (std::size_t i = 0; i < fields.size() && i < values.size(); ++i) {
        // A value of 123.456 is shown as 123.5. Parsing that unedited text would round the value,
        // so it is skipped. An empty entry means nothing was shown yet, and the field is parsed.
        if (!shown_.at(i).empty() && fields[i]->text == shown_[i]) continue;
        const std::optional<float> value = numberIn(fields[i]->text);
        if (!value) {
            report(fmt::format("{} is not a number: \"{}\"", kNames.at(i), fields[i]->text));
            return false;
        }
        values.at(i) = *value;
    }
    return true;
}

void TestingScript::ApplyValues() {
    if (!shootScript || !gk || !UpdateValues()) return;
    // The fraction is dropped, so 3.9 asks for level 3. The check comes before the first write, so
    // a wrong level leaves the kick and the ball as they were.
    const auto level = static_cast<int>(values[kKeeperLevel]);
    if (level < 0 || level > GoalKeeperLevel::getMaxLevel()) {
        return report(
            fmt::format("There is no keeper level {}: they run from 0 to {}", level, GoalKeeperLevel::getMaxLevel()));
    }
    Shoot& shot = *shootScript;
    RigidBody& ball = *shot._ball;
    shot._ballControlLimit = values[0];
    shot.minDistance = values[1];
    shot.factorUp = values[2];
    shot.factorDown = values[3];
    shot.factorLeftRight = values[4];
    shot.factorLeftRightMultiply = values[5];
    shot._speedMin = values[6];
    shot._speedMax = values[7];
    shot._distanceMinZ = values[8];
    shot._distanceMaxZ = values[9];
    shot._distanceMinX = values[10];
    shot._distanceMaxX = values[11];
    ball.mass = values[12];
    ball.drag = values[13];
    gk->setLevel(level);
    // Removes the message of an earlier failed attempt.
    if (status) status->text.clear();
}

void TestingScript::report(const std::string& problem) const {
    log::warning("The tuning panel changed nothing. {}", problem);
    if (status) status->text = problem;
}

void livesHack::Hack() const {
    DataSaver& player = *DataSaver::instance;
    // Added without a look at the player's maximum. Needs a DataSaver in the scene, as the
    // instance is dereferenced at once.
    player.hearts += kHearts;
    player.heartsChanged();
    player.SaveData();
}

} // namespace tc
