/*
 * Builds the page that shows a player's online team. addTeamView makes a hidden root and fills it
 * from the top down: a row with the 3D footballer beside his card, a strip with the season's bar
 * and gift, and a scrolling row of cups. The widgets are handed over through the fields of
 * `picker` and `online`, which are filled in along the way, while the leaderboard button and the
 * footballer's head come back in the result. The footballer stands on a stage of his own in the
 * world, and a camera brings his picture into the page.
 */
#include "scenes/online/TeamView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/CameraView.h"
#include "game/worldcup/StartSelectTeam.h"
#include "game/worldcup/online/LocalizarCopasOnline.h"
#include "scenes/online/Performer.h"
#include "scenes/worldcup/CupLook.h"

namespace tc {

namespace {

using kit::literal;

constexpr int kModelLayer = 9;
/// Under the back button and the team's name.
constexpr float kPlayerTop = 54;
constexpr float kPlayerHeight = 172;
const Vec2 kCupSize{128, 226};
/// By cup.
constexpr std::array kCupTones{
    Gradient{Color::hex(0x3FB6C9), Color::hex(0x176C94)}, Gradient{Color::hex(0xD9854A), Color::hex(0x8A3F22)},
    Gradient{Color::hex(0x8FA6D1), Color::hex(0x465A8C)}, Gradient{Color::hex(0xF5B431), Color::hex(0xB8620F)},
    Gradient{Color::hex(0xF2566B), Color::hex(0x961B47)}, Gradient{Color::hex(0xA26BF2), Color::hex(0x4A2AA8)}};

Object& addModel(Object& parent, StartSelectTeam& picker) {
    // The stage hangs in the world and not under the page, so hiding the page does not reach it by
    // itself; Backstage passes the change on. It starts inactive, as the page does.
    Object& stage = world().create("OnlineModel", {0, -200, 0});
    stage.setActive(false);
    Object& figure = stage.addChild("Footballer");
    figure.setLocalEuler({0, 162, 0});
    const Outfit outfit = makeOutfit();
    const Footballer body = addPerformer(figure, outfit);
    picker.CamisetaOnline = outfit.shirt;
    picker.PantalonesOnline = outfit.shorts;
    picker.CalcetinesOnline = outfit.socks;

    // With a tilt of 3.6 degrees the line of sight drops 5.4 * tan(3.6) = 0.34 on its way to the
    // footballer, and so meets him about 0.96 above the stage's floor, near his middle.
    auto& camera = stage.addChild("Camera", {0, 1.3F, -5.4F}).add<Camera>();
    camera.object().setLocalEuler({3.6F, 0, 0});
    camera.fieldOfView = 22;
    // A clear background lets the glow and the podium show round him.
    camera.background = kClear;
    camera.layers = layerMask(kModelLayer);
    camera.lighting.keyDirection = {0.4F, -0.5F, 0.75F};
    stage.setLayer(kModelLayer);

    // The corner is 184 tall in a row of 172 and sits 6 above its middle, so their feet meet (6 -
    // 92 = -86) while his head has 12 to spare above the row.
    Object& corner = addRect(parent, "Model", place::left({60, 6}, {120, 184}));
    kit::glow(corner, place::centre({0, 4}, {170, 190}), kit::kBlue.top.withAlpha(0.7F));
    kit::picture(corner, "Podium", "Online/podium", place::bottom({0, 12}, {104, 36}));
    Object& view = addRect(corner, "View");
    view.add<CameraView>(camera);
    view.add<Backstage>().stage = stage;
    return body.headAnchor;
}

TeamView addPlayer(Object& view, StartSelectTeam& picker, MundialOnlineHome& online) {
    Object& row = addRect(view, "Player", place::band(1, -kPlayerTop - kPlayerHeight / 2, kPlayerHeight, 6));
    Object& head = addModel(row, picker);

    // The model's corner ends at 60 + 120 / 2 = 120, which the card's left inset of 122 just
    // clears.
    Object& card = kit::panel(row, "Card", place::fill(122, 4, 4, 4)).object();
    Object& plate = kit::well(card, "Plate", place::band(1, -23, 26, 10), 9).object();
    picker.OnlineNickSingleText = addNick(plate, place::fill(5, 0, 5, 0), 15);
    picker.onlineViewFlag = cupLook::flag(card, "Flag", {0, 1}, {52, -73}, 80);
    picker.OnlinePointsSingleText =
        kit::title(card, "Points", literal(), place::topRight({-52, -73}, {92, 56}), 21).colored(kit::kGold);
    picker.OnlinePointsSingleText->style.wraps = false;

    // The home screen puts the wardrobe's button between these two, at 78.
    kit::iconButton(card, "ChangeTeam", "swap", place::bottomLeft({30, 31}, {44, 44}))
        .onClick(*online.PopUpCambiarEquipoOnline, &Object::setActive, true);
    Button& leaderboard = kit::labelledButton(card, "Leaderboard", "trophy", "Online.Ranking",
                                              place::bottomRight({-54, 31}, {86, 44}), kit::kGold);
    kit::labelOf(leaderboard).style.wraps = false;
    return {leaderboard, head};
}

void addGiftStrip(Object& view, StartSelectTeam& picker) {
    Object& strip = addRect(view, "Season", place::band(1, -kPlayerTop - kPlayerHeight - 21, 40, 12));
    picker.OnlinePointsFill = kit::bar(strip, "Bar", place::fill(10, 8, 22, 8));
    // The bar gives back its fill, so the outline and the number go on the fill's parent, to
    // belong to the whole bar and not to its filled part.
    Object& bar = *picker.OnlinePointsFill->object().parent();
    bar.require<Image>().outlined(kit::kPanelEdge, 1.2F);
    picker.OnlinePointsText = kit::title(bar, "Points", literal(), place::fill(20, 0, 20, 0), 15);
    kit::icon(strip, "Star", "star", place::left({14, 1}, {34, 34}));

    Object& gift = addRect(strip, "Gift", place::right({-20, 1}, {44, 44}));
    kit::icon(gift, "Icon", "gift", place::fill(1));
    kit::makeTappable(gift);
    kit::addClip(gift, kit::wiggle());
    picker.RegalitoOnline = gift;
}

/// The description is one text, so the plates behind it are laid out by its lines.
void addDescription(Object& card, int cup) {
    constexpr float kSize = 13;
    constexpr float kLine = 15.5F;
    constexpr float kFoot = 15;
    // Lines are counted from the top but placed from the card's foot. The middle of lines(0, 1) is
    // half a line below the top of the text and that of lines(2, 3) is 3.5 lines below, so the
    // award sits 3 * 15.5 = 46.5 under the name.
    const auto lines = [](float first, float count, float spare, float margin) {
        const float middle = kFoot + (LocalizarCopasOnline::kLines - first - count / 2) * kLine;
        return place::band(0, middle, count * kLine + spare, margin);
    };
    kit::shape(card, "NamePlate", lines(0, 1, 9, 1.5F), kit::shadeOf(kCupTones.at(cup)));
    Object& award = kit::shape(card, "Award", lines(2, 3, 11, 7), kit::kWell.withAlpha(0.55F), 9).object();
    // The award's middle falls on the second of its three lines, so the star stands beside that
    // one and the coin, a line lower, beside the third.
    kit::icon(award, "Points", "star", place::left({11, 0}, {14, 14}));
    kit::icon(award, "Coins", "coin", place::left({11, -kLine}, {14, 14}));

    Place play = lines(6, 2, 14, 7);
    play.position.y -= 2.5F;
    // The button has no label, as its words are part of the description. It passes its click to
    // the card's own Button, so the card has to be made tappable before it can be pressed.
    kit::blankButton(card, "Play", play).onClick([&card] { card.require<Button>().click(); });

    Text& text = kit::title(card, "Description", literal(), lines(0, LocalizarCopasOnline::kLines, 8, 3), kSize);
    // The least size equals the size and wrapping is off, because a text that shrank or broke a
    // line would slide off the plates behind it.
    text.style.minSize = kSize;
    text.style.lineSpacing = kLine / kSize;
    text.style.wraps = text.style.upperCase = false;
    text.object().add<LocalizarCopasOnline>().Copa = cup;
}

void addCups(Object& view, MundialOnlineHome& online) {
    // The top inset is 54 + 172 + 42 = 268, just under the strip, which reaches from 227 to 267.
    const Place room = place::fill(0, 0, 0, kPlayerTop + kPlayerHeight + 42);
    ScrollView& cups = kit::list(view, "Cups", room, LayoutGroup::Flow::Row, 7);
    online.copasParent = cups.object();
    // The index picks the tone, the trophy's picture and the cup that a tap searches for, so their
    // orders must agree. More cups than tones would make `at` throw.
    for (int cup = 0; cup < std::ssize(MundialOnlineHome::Cups); ++cup) {
        const Gradient tone = kCupTones.at(cup);
        Object& card =
            kit::shape(cups.content->object(), fmt::format("Cup{}", cup), place::left({}, kCupSize), tone, 14)
                .outlined(lerp(tone.top, kWhite, 0.55F), 1.5F)
                .object();
        kit::makeTappable(card).onClick(online, &MundialOnlineHome::StartBusqueda, cup);
        kit::glow(card, place::top({0, -44}, {124, 88}), kWhite.withAlpha(0.75F));
        kit::picture(card, "Trophy", fmt::format("Online/cup-{}", cup), place::top({0, -44}, {84, 80}));
        addDescription(card, cup);
    }
}

} // namespace

TeamView addTeamView(StartSelectTeam& picker, MundialOnlineHome& online) {
    picker.BackgroundOnline = assets::texture("Online/background");
    const auto light = [](Object& object, float level) { object.require<Image>().color = kWhite.shaded(level); };
    kit::addClip(picker.Background->object(), AnimationClip{"LightUp"}.track({{0, 0.45F}, {0.5F, 1}}, light));

    // The picker's object must already have its "Column" by now.
    Object& view = addRect(*Ref{picker.object().find("Column")}, "OnlineView");
    // Hidden before it is filled: Backstage uses its stage unchecked when enabled, and addModel
    // sets that stage only after adding the component.
    view.setActive(false);
    picker.onlineView = view.add<CanvasGroup>();
    const TeamView made = addPlayer(view, picker, online);
    addGiftStrip(view, picker);
    addCups(view, online);
    return made;
}

} // namespace tc
