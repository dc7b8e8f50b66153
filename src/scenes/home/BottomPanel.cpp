/*
 * Builds the tab bar at the foot of the canvas and the sliding window whose pages its tabs show.
 * CallBotWindow sits on the root and ties them together: it holds the window's script, title, icon
 * and pages, and the tabs call it with the page they want. The window therefore has to be built
 * before the statistics and the page tabs, which read those fields. The strip and the tabs come
 * after it, so they lie over its foot. Badges and tips are also offered to other screens.
 */
#include "scenes/home/BottomPanel.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "game/career/LevelTable.h"
#include "game/career/Missions.h"
#include "game/home/menus/AnimationCloser.h"
#include "game/home/menus/BotWindowScript.h"
#include "game/home/menus/Followers.h"
#include "game/home/menus/HeartDisplays.h"
#include "game/home/menus/Hints.h"
#include "game/home/menus/StatisticsScript.h"
#include "scenes/home/Banner.h"
#include "scenes/home/TopBar.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

// Shared by the strip and the window: the panel starts at 58 - 24 = 34, so 24 units of it lie
// under the bar.
constexpr float kBarHeight = 58;

// The name does double duty: "Shots" names the card and, as "Stats.Shots", is the key of its
// label.
struct Statistic {
    const char* name;
    const char* icon;
};

/// In the order of `StatisticsScript::Line`.
constexpr std::array<Statistic, StatisticsScript::kLineCount> kStatistics{{{"Shots", "boot"},
                                                                           {"Goals", "ball"},
                                                                           {"Corners", "target"},
                                                                           {"Posts", "goal"},
                                                                           {"Streak", "bolt"},
                                                                           {"Distance", "ruler"},
                                                                           {"Fireballs", "fire"},
                                                                           {"Missions", "clipboard"},
                                                                           {"Items", "shirt"},
                                                                           {"Levels", "star"}}};

// Three counters 98 wide, centred 103 apart, leave gaps of 5 and fill the row exactly: 3 * 98 + 2
// * 5 = 304.
void addStock(Object& content) {
    Object& row = addRect(content, "Stock", place::top({}, {304, 28}));
    auto& info = row.add<TopPannelInfo>();
    info.LivesText = kit::counter(row, "Hearts", "heart", place::centre({-103, 0}, {98, 28}));
    info.CoinsText = kit::counter(row, "Coins", "coin", place::centre({}, {98, 28}));
    info.SuperShotsText = kit::counter(row, "Fireballs", "fire", place::centre({103, 0}, {98, 28}));
}

void fillStatistics(Object& page) {
    auto& script = page.add<StatisticsScript>();
    script.TotalMissions = static_cast<int>(missionTable().size());
    script.TotalLevels = kLevelsPerStage;

    Object& content = kit::list(page, "List", place::fill(), LayoutGroup::Flow::Column, 5).content->object();
    addStock(content);
    // The height is worked out by hand from ten cards in two columns: 5 rows of 49 and 4 gaps of 5
    // make 265. Another pair of statistics needs 54 more.
    Object& grid = addRect(content, "Figures", place::top({}, {304, 265}));
    grid.add<LayoutGroup>(LayoutGroup::Flow::Grid, 5).columns = 2;
    // The index ties the table to the script's Texts and Percents, so a reordered table would put
    // figures under the wrong labels.
    for (std::size_t line = 0; line < kStatistics.size(); ++line) {
        const Statistic& statistic = kStatistics.at(line);
        Object& card = kit::card(grid, statistic.name, place::centre({}, {149.5F, 49})).object();
        kit::icon(card, "Icon", statistic.icon, place::left({21, 0}, {27, 27}));
        kit::sentence(card, "Label", "Stats." + std::string{statistic.name}, place::fill(40, 28, 3, 5), 11.5F)
            .aligned(Align::Start)
            .colored(kit::kMist)
            .style.wraps = false;
        script.Texts.at(line) =
            kit::title(card, "Value", kit::literal(), place::fill(40, 4, 38, 21), 18).aligned(Align::Start);
        script.Texts.at(line)->style.upperCase = false;
        script.Percents.at(line) =
            kit::title(card, "Percent", kit::literal(), place::bottomRight({-23, 15}, {36, 20}), 13)
                .aligned(Align::End)
                .colored(kit::kGold);
    }
    // A tip here now and then, not every time: whether this one comes is drawn once, as the page first opens.
    Object& tip = addTip(content, place::top({}, {304, 52}));
    // The closer lives on the tip, but the page's clip asks it whether to open: the tip starts
    // inactive, so its own clip cannot run until something has shown it.
    auto& closer = tip.add<AnimationCloser>();
    closer.audioSource = tip.add<AudioSource>();
    closer.openWindow = assets::sound("Sounds/window");
    kit::playWhenShown(tip, tipOpening(guarded(closer, [&closer] { closer.PlayOpenSound(); })));
    tip.setActive(false);
    kit::playWhenShown(page, AnimationClip{"MaybeTip"}.event(0, guarded(closer, [&closer] { closer.CheckOpen(); })));
}

// Needs the "Panel" child in its final place, since that position is read here once as the end of
// the slide; the hidden one lies 300 units below.
void addSlides(Object& window) {
    // Turns a numeric track into a switch: above 0 the window takes touches, at 0 it lets them
    // through.
    const auto setTouchable = [](Object& object, float on) { object.getOrAdd<CanvasGroup>().blocksRaycasts = on > 0; };
    const Vec2 shown = rectOf(*Ref{window.find("Panel")}).anchoredPosition();
    const Vec2 hidden = shown - Vec2{0, 300};
    // Tracks before on("Panel") act on the whole window, later ones on the panel alone, so the
    // dimmer fades without sliding. On the way out touches stop at 0, before the fade starts at
    // 0.05, so a closing window takes no more taps.
    kit::addClip(window, AnimationClip{"BotWindowIn"}
                             .track({{0, 1}}, setTouchable)
                             .track({{0, 0}, {0.12F, 1}}, setAlpha)
                             .on("Panel")
                             .track2({{0, hidden}, {0.3F, shown, Ease::OutCubic}}, setAnchoredPosition))
        .addClip(AnimationClip{"BotWindowOut"}
                     .track({{0, 0}}, setTouchable)
                     .track({{0.05F, 1}, {0.2F, 0}}, setAlpha)
                     .on("Panel")
                     .track2({{0, shown}, {0.2F, hidden, Ease::InCubic}}, setAnchoredPosition));
}

// Links the bar and the window's script both ways, then fills the bar's title, icon and Content,
// which the rest of the build relies on.
void addWindow(Object& root, CallBotWindow& bar) {
    Object& window = addRect(root, "Window");
    window.setActive(false);
    auto& script = window.add<BotWindowScript>();
    script.callin = bar;
    bar.BotWindow = script;
    kit::dimmer(window);

    // Its foot is tucked behind the bar.
    Object& panel = kit::panel(window, "Panel", place::fill(5, kBarHeight - 24, 5, TopBar::kHeight + 34)).object();
    Text& title = kit::ribbon(panel, "Ribbon", kit::literal(), place::top({0, 0}, {228, 42}), kit::kBlue);
    // The left inset of 42 clears the icon, which is 28 wide and centred at 25, so it ends at 39.
    title.rect().setPlace(place::fill(42, 2, 12, 0));
    bar.title = title;
    bar.iconImage = kit::picture(*Ref{title.object().parent()}, "Icon", "", place::left({25, 0}, {28, 28}));
    Button& close = kit::closeButton(panel, place::topRight({-16, -4}, {35, 39}));
    script.butts = {close.onClick(script, &BotWindowScript::closeWindow)};
    addSlides(window);

    // Pages are stored by counting up from kTravels, so the names must keep the order of the enum:
    // "Stages" is kTravels, then kMissions, then kStatistics.
    int tab = CallBotWindow::kTravels;
    for (const char* name : {"Stages", "Missions", "Statistics"}) {
        Object& page = addRect(panel, name, place::fill(10, 24, 10, 32));
        page.setActive(false);
        bar.Content.at(tab++) = page;
    }
}

// Adds the tab, then lays out the whole row again, so tabs may be added at any time. Each child of
// `tabs` gets a share, so nothing but tabs belongs in there. The names "Face" and "Icon" are
// looked up later by the badges.
Button& addTabTo(Object& tabs, std::string name, std::string_view icon, const kit::Caption& caption) {
    Object& tab = addRect(tabs, std::move(name));
    Object& face = addRect(tab, "Face", place::centre({0, 7}, {30, 30}));
    kit::icon(face, "Icon", icon, place::fill());
    kit::sentence(tab, "Label", caption, place::band(0, 12, 14, 1), 11).style.wraps = false;

    const auto count = static_cast<float>(tabs.childCount());
    for (int i = 0; i < tabs.childCount(); ++i) {
        const auto from = static_cast<float>(i);
        // Anchors are fractions of the row: the second of four tabs spans 0.25 to 0.5, and a fifth
        // tab narrows it to 0.2 to 0.4.
        rectOf(tabs.child(i)).setPlace({{from / count, 0}, {(from + 1) / count, 1}});
    }
    return kit::makeTappable(tab);
}

/// A tab that shows a page of the window, and lights up while it does.
Button& addPageTab(Object& tabs, CallBotWindow& bar, CallBotWindow::Tab page, std::string_view icon, const char* key) {
    // The page must already be in Content; its name also becomes the tab's.
    Object& content = *bar.Content.at(page);
    bar.icons.at(page) = assets::texture("Icons/" + std::string{icon});
    Button& tab = addTabTo(tabs, content.name, icon, key).onClick(bar, &CallBotWindow::CallMe, page);
    Object& light = kit::shape(tab.object(), "Light", place::fill(3), kit::kBlue, 12).object();
    // Added last, the light would cover the face and the label; as first child it lies behind
    // them.
    light.setSiblingIndex(0);
    auto& mirror = tab.object().add<ActiveIfActive>();
    mirror.item = light;
    mirror.reference = content;
    return tab;
}

// Only the image is switched off, not its object, so the component that the caller adds to it can
// still run and decide when to show it.
Object& addAlert(Object& face) {
    Image& alert = kit::icon(face, "Badge", "alert", place::topRight({3, -2}, {20, 20}));
    alert.setEnabled(false);
    return alert.object();
}

} // namespace

// Can be const although it changes the row, because the struct holds `tabs` by reference.
Button& BottomPanel::addTab(std::string name, std::string_view icon, const kit::Caption& caption) const {
    return addTabTo(tabs, std::move(name), icon, caption);
}

BottomPanel addBottomPanel(Object& canvas) {
    Object& root = shrinkForBanner(addRect(canvas, "Bottom"));
    auto& bar = root.add<CallBotWindow>();
    // Comes first: it sets BotWindow and Content, which are dereferenced below, and puts the
    // window behind the strip.
    addWindow(root, bar);
    fillStatistics(*bar.Content[CallBotWindow::kStatistics]);

    const Place strip = place::band(0, kBarHeight / 2, kBarHeight);
    Image& ground = kit::shape(root, "Strip", strip, {Color::hex(0x112759), Color::hex(0x0A1838)});
    ground.bleed = Bleed::Sideways;
    // Taps that fall between the tabs stop here instead of reaching the panel's foot behind.
    ground.raycastTarget = true;
    kit::shape(ground.object(), "Edge", place::band(1, 0, 1.2F), kit::kPanelEdge.withAlpha(0.45F)).bleed =
        Bleed::Sideways;

    Object& tabs = addRect(root, "Tabs", strip);
    Button& menu =
        addTabTo(tabs, "Menu", "stadium", "Title.Modes").onClick(*bar.BotWindow, &BotWindowScript::closeWindow);
    addPageTab(tabs, bar, CallBotWindow::kTravels, "plane", "Title.Travels");
    Button& missions = addPageTab(tabs, bar, CallBotWindow::kMissions, "clipboard", "Title.Missions");
    addAlert(*Ref{missions.object().find("Face")}).add<Exclamation4>();
    addPageTab(tabs, bar, CallBotWindow::kStatistics, "chart", "Title.Statistics");
    return {root,
            bar,
            *bar.BotWindow,
            tabs,
            menu,
            missions,
            *bar.Content[CallBotWindow::kTravels],
            *bar.Content[CallBotWindow::kMissions]};
}

void addCoinBadge(Button& button) {
    Object& face = *Ref{button.object().find("Face")};
    Object& icon = *Ref{face.find("Icon")};
    // Once the player has come to look, the icon is still.
    button.onClick(addAlert(face).add<Exclamation1>(), &Exclamation1::StopAnim);
    // The badge shakes its parent's second child.
    if (icon.siblingIndex() == 0) addRect(face, "Spacer").setSiblingIndex(0);
    // With the icon first, the spacer has already pushed it to 1 and this changes nothing; without
    // a spacer it would swap places with the badge and cover it. An icon further back, say at 2,
    // is pulled forward.
    icon.setSiblingIndex(1);
    kit::addClip(icon, kit::wiggle());
}

Object& addTip(Object& parent, const Place& where) {
    Object& tip = kit::well(parent, "Hint", where, 12).object();
    kit::icon(tip, "Bulb", "bulb", place::left({22, 0}, {28, 28}));
    // The text starts out blank, and TipsShower sits on the text's own object.
    kit::sentence(tip, "Text", kit::literal(), place::fill(42, 3, 8, 3), 13)
        .aligned(Align::Start)
        .object()
        .add<TipsShower>();
    return tip;
}

AnimationClip tipOpening(std::function<void()> opened) { return kit::popIn("OpenAnim").event(0, std::move(opened)); }

} // namespace tc
