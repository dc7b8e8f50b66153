/*
 * Builds two benches around level definitions: one writes the pitch as it stands to a numbered
 * challenge file, the other offers a few fixed levels to play. Saving runs from the number field
 * through a strict parse to the writer, and its outcome ends in the status line. Each trial button
 * carries a copy of its settings, along with references to the popup and to a disabled level table
 * that it pastes into.
 */
#include "scenes/testing/BenchParts.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "game/career/LevelData.h"
#include "game/career/LevelSystem.h"
#include "game/career/challenge/ChallengeLevelDataSaver.h"
#include "game/career/challenge/ChallengeLevelSettings.h"
#include "game/career/map/LevelDetails.h"
#include "game/career/map/LevelScriptMenu.h"
#include "game/home/menus/ScrollMapPosition.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/wall/Wall.h"
#include "scenes/career/LevelPopup.h"
#include "scenes/pitch/Pitch.h"
#include "scenes/startup/LoadingScreen.h"

#include <charconv>
#include <fmt/format.h>

namespace tc::benches {

using kit::literal;

namespace {

/// A level of the bench's own, defined on its button.
struct Trial {
    // Serves both as the name of the button's object and as the text on it.
    const char* name;
    LevelSettings level;
};

// Fields left out keep the defaults of LevelSettings, and those given must follow the order in
// which it declares them. The gold, silver and bronze scores stand at 3 : 2 : 1 in each row, as in
// 300, 200 and 100.
const std::array<Trial, 4> kTrials{{
    {"Free kick",
     {.SelectedGameMode = 0,
      .MaxShots = 5,
      .GoldReq = 300,
      .SilverReq = 200,
      .BronzeReq = 100,
      .isWallKick = true,
      .GKLevel = 4}},
    {"Penalties",
     {.SelectedGameMode = 1,
      .IsTimer = true,
      .MaxShots = 20,
      .GoldReq = 600,
      .SilverReq = 400,
      .BronzeReq = 200,
      .GKLevel = 8}},
    {"Target",
     {.SelectedGameMode = 4, .MaxShots = 5, .GoldReq = 450, .SilverReq = 300, .BronzeReq = 150, .DianaMobile = true}},
    {"Boxes", {.SelectedGameMode = 5, .MaxShots = 4, .GoldReq = 450, .SilverReq = 300, .BronzeReq = 150}},
}};

} // namespace

void addChallenge(World& world, Object& canvas, const Pitch& pitch) {
    // Settings that already exist are kept with their level. Otherwise the first row of the
    // challenge table is used, so the table must not be empty. The save handler writes into this
    // instance and needs it to be there.
    if (!ChallengeLevelSettings::Instance) {
        world.create("ChallengeLevelSettings").add<ChallengeLevelSettings>().SetLevel(challengeTable().front());
    }
    Object& tray = addTray(canvas, 110);
    auto& writer = tray.add<ChallengeLevelDataSaver>();
    writer.ball = pitch.ball.object();
    writer.barrier = pitch.wall.object();
    addLabel(tray, "Label", "Level number", place::band(1, -20, 26, 14));
    InputField& number = kit::inputField(tray, "Number", literal(), place::topRight({-60, -20}, {90, 26}));
    number.text = std::to_string(writer.levelNumber);
    Text& status = kit::sentence(tray, "Status", literal(), place::band(1, -50, 24, 10), 11);
    kit::button(tray, "Save", literal("Save the level"), place::bottom({0, 26}, {180, 40})).onClick([&] {
        int level = 0;
        const std::string& text = number.text;
        // from_chars stops at the first character that does not fit, so the error code alone is
        // not enough: "12a" gives 12 without an error and is refused because the end was not
        // reached. "-3" parses but is refused as negative, and a number too big for an int comes
        // back as an error.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
        if (text.empty() || error != std::errc{} || end != text.data() + text.size() || level < 0) {
            status.text = fmt::format("\"{}\" is not a level number", text);
            return log::warning("The challenge file was not written: \"{}\" is not a level number", text);
        }
        // Save takes neither number nor phase as an argument, so both must be in place before it
        // is called.
        writer.levelNumber = level;
        ChallengeLevelSettings::Instance->phases.at(0) = writer.FillPhase();
        const std::optional<std::string> written = writer.Save(true);
        status.text = written ? "Saved " + *written : "The file could not be written";
        // Read back from the writer, so the field shows the number it holds and not the typed
        // text: "007" was parsed as 7.
        number.text = std::to_string(writer.levelNumber);
    });
}

/// Buttons that each carry a level of their own, as a designer may put on the map to try a level out. They fill the
/// carrier themselves and open the map's own popup. Their levels count as training, so no career stars move.
void addTrials(World& world, Object& canvas) {
    addLoadingScreen(world);
    Object& holder = world.create("Levels");
    auto& levels = holder.add<LevelSystem>();
    // The table that the buttons paste into, without the map that it would paint.
    levels.setEnabled(false);
    // Made under the canvas, then moved to the "Levels" object, so it does not stay among the
    // canvas's children.
    addRect(canvas, "Trial map").add<ScrollMapPosition>();
    rectOf(*canvas.find("Trial map")).object().setParent(&holder, false);
    LevelDetails& popup = addLevelPopup(canvas, levels);

    Object& tray = addTray(canvas, 128);
    addLabel(tray, "Hint", "Levels defined on their own buttons", place::band(1, -18, 20, 14), 12);
    for (std::size_t i = 0; i < kTrials.size(); ++i) {
        const Trial& trial = kTrials.at(i);
        const int row = static_cast<int>(i) / 2;
        // Two buttons to a row: the fourth, i = 3, lands at x = 80 and y = 20 - 46 = -26.
        const Vec2 at{i % 2 == 0 ? -80.0F : 80.0F, 20 - 46 * static_cast<float>(row)};
        Button& button = kit::button(tray, trial.name, literal(trial.name), place::centre(at, {150, 40}), kit::kBlue);
        auto& record = button.object().add<LevelScriptMenu>();
        // The component is itself a LevelSettings. The cast assigns that part alone, so its
        // window, table and pictures are not touched.
        static_cast<LevelSettings&>(record) = trial.level;
        record.Window = popup;
        record.toPaste = levels;
        // As on the map: the button's picture, and its stars under it.
        record.UpPart =
            kit::picture(button.object(), "Badge", "Career/button-normal", place::topLeft({6, -4}, {22, 22}));
        record.DownPart = kit::picture(button.object(), "Stars", "Career/stars-0", place::bottomLeft({6, 6}, {28, 12}));
        record.lockedLook = {assets::texture("Career/button-locked"), assets::texture("Career/stars-0")};
        // Runs up to and including kMaxStars, because no stars is a grade too; looks needs
        // kMaxStars + 1 entries.
        for (int grade = 0; grade <= kMaxStars; ++grade) {
            record.looks.at(grade) = {assets::texture("Career/button-normal"),
                                      assets::texture(fmt::format("Career/stars-{}", grade))};
        }
        kit::addClip(button.object(), kit::pulse());
        button.onClick(record, &LevelScriptMenu::SendData);
    }
    // Trying a level must not move the real map: forget where this one was.
    popup.object().find("Panel/Foot/Play")->require<Button>().onClick([] { ScrollMapPosition::saved = false; });
}

} // namespace tc::benches
