/*
 * Builds the hidden panel on which a player chooses a national team: a map of four regions, a list
 * of teams that slides in under it, and the windows for the fee and the purchase. StartSelectTeam
 * drives it all: taps call its methods, and it holds references to the parts it has to change. The
 * movement lies in four clips that find their parts by object name, so the names given here are
 * part of how the panel works.
 */
#include "scenes/worldcup/TeamPicker.h"

#include "game/home/menus/ClipHelpers.h"
#include "game/worldcup/StartSelectTeam.h"
#include "scenes/home/Economy.h"
#include "scenes/worldcup/CupLook.h"

#include <array>

namespace tc {

namespace {

using Continentes = StartSelectTeam::Continentes;
using kit::literal;

// One part of the world map. The picture is drawn over the whole map, so touchArea alone decides
// which taps belong to the region.
struct Region {
    Continentes continent;
    const char* name;
    const char* picture;
    // In fractions of the map.
    Rect touchArea;
    // The label is anchored here: on a map 320 wide, x = 0.18 lies 57.6 from the left edge.
    Vec2 labelPoint;
};

// The touch areas tile the map without gap or overlap: America has the left 0.41 at full height,
// Europa the rest above 0.7, and Africa and Asia share what is below, split at 0.62. Moving one
// edge therefore means moving its neighbour's too.
const std::array kRegions{
    Region{Continentes::America, "America", "WorldCup/map-america", {{0, 0}, {0.41F, 1}}, {0.18F, 0.5F}},
    Region{Continentes::Europa, "Europa", "WorldCup/map-europe", {{0.41F, 0.7F}, {1, 1}}, {0.64F, 0.845F}},
    Region{Continentes::Africa, "Africa", "WorldCup/map-africa", {{0.41F, 0}, {0.62F, 0.7F}}, {0.52F, 0.4F}},
    Region{Continentes::Asia, "Asia", "WorldCup/map-asia", {{0.62F, 0}, {1, 0.7F}}, {0.81F, 0.53F}}};

const Vec2 kMapSize{320, 192};
// The map fills the middle until a list is asked for, and then shrinks out of its way.
const Vec2 kMapAlone{0, -176};
const Vec2 kMapOverList{0, -125};
// Shrinks the map from 320 by 192 to about 211 by 127.
constexpr float kMapSmall = 0.66F;
// The list travels this far down when it opens or closes, and this far sideways when one list
// replaces another.
constexpr float kListOffScreen = 480;
constexpr Color kRestingRegion = kWhite.withAlpha(0.35F);

// Lays the same four areas either on the map itself or on the fee overlay. Only the action
// differs, and it receives the region's continent as its argument.
void addRegionButtons(Object& parent, StartSelectTeam& picker, void (StartSelectTeam::*action)(Continentes)) {
    for (const Region& region : kRegions) {
        Object& area = addRect(parent, region.name, {region.touchArea.min, region.touchArea.max});
        kit::makeTappable(area).onClick(picker, action, region.continent);
    }
}

void addRegion(Object& lands, Object& names, StartSelectTeam& picker, const Region& region) {
    Image& land = kit::picture(lands, region.name, region.picture, place::fill());
    kit::title(names, region.name, StartSelectTeam::titleOf(region.continent),
               place::at(region.labelPoint, {}, {region.continent == Continentes::Asia ? 90 : 110, 40}), 17);
    picker.continentShown.subscribe(land, [&land, own = region.continent](std::optional<Continentes> shown) {
        // With no continent shown, value_or falls back to the land's own, so all four are fully
        // white. With Asia shown, the other three drop to 0.35 opacity.
        land.color = shown.value_or(own) == own ? kWhite : kRestingRegion;
    });
}

// Covers the map with a second set of region buttons. While the overlay is shown, a tap on a
// region leads to askFee instead of openContinent. The picker gets it as BotonComienzo to switch
// it.
void addFeeOverlay(Object& map, StartSelectTeam& picker) {
    Object& overlay = addRect(map, "BotonComienzo");
    addRegionButtons(overlay, picker, &StartSelectTeam::askFee);
    Object& tag = kit::well(overlay, "Fee", place::bottom({0, -12}, {184, 30})).outlined(kit::kGold.top, 1.5F).object();
    kit::title(tag, "Label", "Mundial.Fee", place::fill(12, 1, 66, 1), 14);
    kit::icon(tag, "Icon", "diamond", place::right({-52, 0}, {20, 20}));
    kit::title(tag, "Price", literal(std::to_string(StartSelectTeam::kEntryFeeDiamonds)),
               place::right({-26, 0}, {32, 26}), 17);
    picker.BotonComienzo = overlay;
}

void addMap(Object& column, StartSelectTeam& picker) {
    Object& map = addRect(column, "Map", place::top(kMapAlone, kMapSize));
    picker.mapaMundi = map.add<CanvasGroup>();
    // Negative insets let the sea reach past the map, to 324 by 212. The meridians, 16 taller than
    // the map, still end inside it at 208.
    const Place sea = place::fill(-2, -10, -2, -10);
    kit::shadow(map, sea, 22);
    kit::shape(map, "Sea", sea, {Color::hex(0x2C8DEB), Color::hex(0x1650B4)}, 22).outlined(Color::hex(0x9AD2FF), 2);
    const Color faint = kWhite.withAlpha(0.1F);
    // Five lines each way around the centre: line = -2 puts a parallel at y = -72 and a meridian
    // at x = -108.
    for (int line = -2; line <= 2; ++line) {
        const auto at = static_cast<float>(line);
        kit::shape(map, "Parallel", place::centre({0, at * 36}, {kMapSize.x, 1}), faint);
        kit::shape(map, "Meridian", place::centre({at * 54, 0}, {1, kMapSize.y + 16}), faint);
    }

    // Each land's picture fills the whole map, so the names have a layer of their own, added
    // later, to keep a picture from covering another region's name.
    Object& lands = addRect(map, "Lands");
    Object& names = addRect(map, "Names");
    for (const Region& region : kRegions) addRegion(lands, names, picker, region);
    addRegionButtons(map, picker, &StartSelectTeam::openContinent);
    addFeeOverlay(map, picker);
}

// Two objects share the fading: the root carries the CanvasGroup that the picker holds, while the
// clips set the opacity of the child "Scene" and switch it on and off. Neither overwrites the
// other's value.
void addWelcome(Object& column, StartSelectTeam& picker) {
    Object& root = addRect(column, "Welcome", place::band(0, 98, 196));
    picker.mascota = root.add<CanvasGroup>();
    Object& scene = addRect(root, "Scene");
    cupLook::mascot(scene, place::centre({-74, 0}, {184, 184}));
    // A square turned by 45 degrees makes the tail. Its centre at x = 6 is just the bubble's left
    // edge, 82 - 152 / 2, so half of it sticks out towards the mascot.
    kit::shape(scene, "Tail", place::centre({6, 36}, {16, 16}), kWhite, 2).object().setLocalEuler({0, 0, 45});
    Object& bubble = kit::shape(scene, "Bubble", place::centre({82, 38}, {152, 84}), kWhite, 16).object();
    kit::sentence(bubble, "Words", "Mundial.Welcome", place::fill(10, 6, 10, 6), 15).colored(kit::kInk).style.drop = 0;
}

// Builds one row of the list on the object it is given. addList stores this function as the
// picker's botonEquipo instead of calling it. Name and flag start blank, and TeamButton keeps
// references to the parts that vary by team.
void fillTeamButton(Object& row) {
    // The 8 taken off the height comes back as the spacing of 8 in addList's layout, so rows
    // repeat at exactly kRowPitch. Change both together.
    row.add<RectTransform>(place::top({}, {cupLook::kCardWidth - 8, StartSelectTeam::kRowPitch - 8}));
    auto& button = row.add<TeamButton>();
    kit::makeTappable(row);
    kit::card(row, "Card", place::fill());

    Object& owned =
        kit::shape(row, "Owned", place::fill(), kit::kGreen, 12).outlined(Color::hex(0xB9F7B0), 1.5F).object();
    kit::gloss(owned, 9);
    kit::icon(owned, "Go", "play", place::right({-30, 0}, {30, 30}));
    button.ownedLook = owned;

    button.label = {kit::title(row, "Name", literal(), place::fill(84, 28, 76, 6), 19).aligned(Align::Start),
                    cupLook::flag(row, "fLAG", {0, 0.5F}, {42, 0}, 62)};
    // Each star is a child of its empty socket, and the button keeps just the star: hiding it
    // leaves the socket in view.
    for (const float x : {93.0F, 112.0F, 131.0F}) {
        Object& socket = kit::icon(row, "Socket", "star-off", place::left({x, -15}, {18, 18})).object();
        button.stars.emplace_back(kit::icon(socket, "Star", "star", place::fill()).object());
    }

    Object& lock = addRect(row, "PanelBloqueo", place::right({-40, 0}, {68, 60}));
    kit::icon(lock, "Lock", "lock", place::centre({0, 13}, {26, 26}));
    kit::counter(lock, "Price", "coin", place::centre({0, -15}, {68, 23})).text =
        std::to_string(StartSelectTeam::kTeamPriceCoins);
    button.PanelBloqueo = lock;
}

void addList(Object& column, StartSelectTeam& picker) {
    Object& slide = addRect(column, "Teams");
    picker.titulo = kit::title(slide, "Title", literal(), place::top({0, -211}, {300, 24}), 17).colored(kit::kGold);
    Object& frame = kit::well(slide, "Frame", place::fill(8, 4, 8, 226), 16).outlined(kit::kPanelEdge, 1.2F).object();
    ScrollView& list = kit::scrollView(frame, "List", place::fill(2), kVertical, 0);
    list.content->object().add<LayoutGroup>(LayoutGroup::Flow::Column, 8.0F);
    picker.scrollEquipos = list;
    picker.botonEquipo = fillTeamButton;
}

// Each clip combines two curves. The first, from 0 to 1, says how far the map has made room for
// the list, and the second gives the position of "Teams". The paths start at the panel.
void addClips(Object& panel) {
    constexpr float kSwap = StartSelectTeam::kListSwapSeconds;
    constexpr float kMove = 0.4F;
    const Vec2 shown{0, 0};
    const Vec2 below{0, -kListOffScreen};
    const Vec2 aside{kListOffScreen, 0};
    const auto clip = [](const char* name, const Curve& listing, const Curve2& list) {
        // Halfway, at t = 0.5, the map is at y = -150.5 with scale 0.83, and the mascot's scene is
        // half faded. At t = 1 the scene is switched off, and any smaller t switches it on again.
        const auto makeRoom = [](Object& column, float t) {
            Object& map = *column.find("Map");
            setAnchoredPosition(map, lerp(kMapAlone, kMapOverList, t));
            map.setLocalScale(lerp(1, kMapSmall, t));
            setAlpha(*column.find("Welcome/Scene"), 1 - t);
            column.find("Welcome/Scene")->setActive(t < 1);
        };
        return AnimationClip{name}
            .on("Column")
            .track(listing, makeRoom)
            .on("Column/Teams")
            .track2(list, setAnchoredPosition);
    };

    const Vec2 parked{0, -5000};
    kit::addClip(panel, clip("soloMapa", {{0, 0}}, {{0, parked}}));
    // The first key puts the list just 480 below its place, so it does not have to cover the whole
    // way up from where it is parked.
    kit::addClip(panel, clip("pasarAEquipos", {{0, 0}, {kMove, 1, Ease::OutCubic}},
                             {{0, below}, {kMove, shown, Ease::OutCubic}}));
    // The map stays small throughout. The list leaves to the left until kSwap, jumps to the right
    // side within 0.01 seconds, and is back in place at 2 * kSwap. The time comes from
    // StartSelectTeam, so the clip keeps step with the picker's own constant.
    kit::addClip(panel, clip("deEquiposAEquipos", {{0, 1}},
                             {{0, shown},
                              {kSwap, -aside, Ease::InCubic},
                              {kSwap + 0.01F, aside, Ease::Hold},
                              {2 * kSwap, shown, Ease::OutCubic}}));
    // Only the list leaves: the first curve stays at 1, so the map remains small and the mascot
    // hidden until a clip such as soloMapa sets it back to 0.
    kit::addClip(panel, clip("deEquiposANada", {{0, 1}},
                             {{0, shown}, {kMove, below, Ease::InCubic}, {kMove + 0.01F, parked, Ease::Hold}}));
}

void addFeeWindow(Object& panel, StartSelectTeam& picker) {
    const kit::Window window = kit::window(panel, "PopUpTasasMundial", "Mundial.Fee", {280, 300});
    kit::rays(window.body, place::top({0, -104}, {190, 190}));
    kit::picture(window.body, "Trophy", "WorldCup/trophy", place::top({0, -102}, {120, 132}));
    kit::sentence(window.body, "Words", "Mundial.FeeText", place::band(0, 102, 44, 24), 15);
    // Uses the same constant as the tag on the map, so the two prices cannot differ.
    kit::priceButton(window.body, "Pay", kit::Currency::Diamonds, StartSelectTeam::kEntryFeeDiamonds,
                     place::bottom({0, 44}, {130, 50}))
        .onClick(picker, &StartSelectTeam::PagarTasasMundial);
    window.addCloseButton();
    window.root.add<ClosingPopUps>();
    picker.PopUpTasasMundial = window.root;
}

void addConfirmation(Object& panel, StartSelectTeam& picker) {
    const kit::Window window = kit::window(panel, "PopUpSeguroCompra", "Mundial.YourTeam", {286, 290});
    kit::glow(window.body, place::top({0, -92}, {230, 170}));
    picker.confirmationFlag = cupLook::flag(window.body, "Flag", {0.5F, 1}, {0, -92}, 116);
    picker.confirmationText = kit::sentence(window.body, "Words", literal(), place::band(0, 112, 62, 22), 15);

    window.closeOn(kit::button(window.body, "No", "Button.No", place::bottom({-70, 44}, {110, 48}), kit::kBlue));
    // Both buttons take this one place and call the same method. The picker holds each of them, so
    // that it can show the plain one for a free choice and the priced one for a purchase.
    const Place yes = place::bottom({60, 44}, {130, 48});
    picker.freeYes = kit::button(window.body, "Yes", "Button.Yes", yes).onClick(picker, &StartSelectTeam::Si).object();
    picker.paidYes = kit::priceButton(window.body, "Buy", kit::Currency::Coins, StartSelectTeam::kTeamPriceCoins, yes)
                         .onClick(picker, &StartSelectTeam::Si)
                         .object();
    picker.popUpSeguroCompra = window.root;
}

} // namespace

StartSelectTeam& addTeamPicker(Object& canvas, const Economy& economy) {
    Object& panel = addRect(canvas, "PanelSelectTeam");
    panel.setActive(false);
    auto& picker = panel.add<StartSelectTeam>();
    picker.canvasGroup = panel.add<CanvasGroup>();
    picker.Background = cupLook::background(panel);
    // Keeps the sprite the background starts with, so it is still at hand if the image is given
    // another.
    picker.BackgroundOffline = picker.Background->sprite;
    picker.TiendaMonedasButton = economy.bar.coinsButton;
    picker.TiendaDiamantesButton = economy.bar.diamondsButton;

    // The clips look for this name, and for the children that the next three calls add to it. The
    // windows come after the column and so lie over it.
    Object& column = cupLook::column(panel, "Column");
    cupLook::backButton(column).onClick(picker, &StartSelectTeam::back);
    picker.continente = kit::title(column, "Continent", literal(), place::top({18, -29}, {268, 44}));
    picker.continente->style.wraps = false;
    addWelcome(column, picker);
    addMap(column, picker);
    addList(column, picker);
    addClips(panel);

    addFeeWindow(panel, picker);
    addConfirmation(panel, picker);
    return picker;
}

} // namespace tc
