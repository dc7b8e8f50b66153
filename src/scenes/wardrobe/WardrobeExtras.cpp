/*
 * Builds the wardrobe's pages for premium kits, dances and hair, with one button component for
 * each item. Kits and dances take the same path: slots are made switched off, offerExtras gives
 * them an id, icons and one shared offer, and then switches them on. Hair and rewards have no
 * offer; their buttons share a row of colour swatches and a notice instead.
 */
#include "scenes/wardrobe/WardrobeParts.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Table.h"
#include "game/home/menus/ScrollMagnet.h"
#include "game/home/wardrobe/ExtrasVestuario.h"
#include "game/home/wardrobe/RewardsDresser.h"
#include "scenes/figure/KitPainter.h"
#include "scenes/home/Economy.h"
#include "scenes/kit/Kit.h"
#include "scenes/wardrobe/GearArt.h"

#include <fmt/format.h>

namespace tc::dressingRoom {

namespace {

/// A square that shows an extra, with its tick or padlock in the corner. Answers the button's object.
Object& addExtraSlot(Object& grid, std::string name, const TexturePtr& picture, const kit::Caption& caption) {
    Object& card = kit::card(grid, std::move(name), place::centre({}, {60, 66})).object();
    kit::makeTappable(card);
    Image& image = kit::picture(card, "Icon", "", place::fill(7, 16, 7, 4));
    image.sprite = picture;
    kit::sentence(card, "Caption", caption, place::band(0, 9, 14, 2), 9.5F).style.wraps = false;
    kit::picture(card, "LockIcon", "", place::topRight({-5, -5}, {20, 20}));
    return card;
}

/// The offer of an extra that is not owned: its price, and a way to more diamonds.
Object& addExtrasOffer(Object& page, ExtrasButton& anyButton, int price, const Economy& economy) {
    // One offer serves the whole page, so the purchase handler is bound to a single button,
    // whichever the caller passes. The buy button covers 0 to 164 of the 230 width and the
    // diamonds button 186 to 230.
    Object& offer = addRect(page, "Offer", place::bottom({0, 30}, {230, 46}));
    Button& buy = kit::priceButton(offer, "Buy", kit::Currency::Diamonds, price, place::left({82, 0}, {164, 46}));
    buy.onClick(anyButton, &ExtrasButton::PurchaseSelected);
    kit::iconButton(offer, "Diamonds", "plus", place::right({-22, 0}, {44, 44}), kit::kGold, kit::kRound)
        .onClick(economy.carousel, &ScrollMagnet::GoToVerticalPosition, ScrollMagnet::kDiamonds);
    offer.setActive(false);
    return offer;
}

// The button's object must already have a Button, which addExtraSlot puts there through
// makeTappable. The id is the extra's place in its page's list, the same number that chose its
// picture.
template <class Family> void wireExtra(Family& button, int id, Object& offer, Object& diamonds) {
    button.id = id;
    button.Candado = assets::texture("Icons/lock");
    button.TickVerde = assets::texture("Icons/tick");
    button.BuyPanel = offer;
    button.DiamondsButton = diamonds.require<Button>();
    button.object().template require<Button>().onClick(button, &ExtrasButton::Select);
}

/// The offer that all the page's extras share, and their buttons wired to it in turn.
template <class Family>
void offerExtras(Object& page, const std::vector<Family*>& buttons, int price, const Economy& economy) {
    // Takes the first button before the loop, so the list must not be empty.
    Object& offer = addExtrasOffer(page, *buttons.front(), price, economy);
    for (int id = 0; id < std::ssize(buttons); ++id) {
        wireExtra(*buttons.at(id), id, offer, *Ref{offer.find("Diamonds")});
        // Switched on last, when the id, the icons and the offer are in place.
        buttons.at(id)->object().setActive(true);
    }
}

/// A cosmetic's button; the one with no name takes the cosmetic off.
void addCosmetic(Object& grid, std::string_view name, bool reward, Object& swatches, Object& notice) {
    // An empty name stands for no cosmetic: it gets the cross, a wider inset of 12 instead of 3
    // and the object name None. Other names are also the picture's name under Rewards2D.
    const TexturePtr icon =
        name.empty() ? assets::texture("Icons/cross") : assets::texture("Rewards2D/" + std::string{name});
    Object& card = kit::card(grid, name.empty() ? "None" : std::string{name}, place::centre({}, {46, 46})).object();
    kit::picture(card, "Icon", "", place::fill(name.empty() ? 12 : 3)).sprite = icon;
    kit::picture(card, "LockIcon", "", place::topRight({-4, -4}, {16, 16}));
    // Off while the component is added and filled in, so it does not wake with an empty name or
    // missing icons; the last line turns the card on.
    card.setActive(false);
    auto& button = card.add<PelosVestuario>();
    button.IAmAReward = reward;
    button.PelosName = std::string{name};
    button.Candado = assets::texture("Icons/lock");
    button.TickVerde = assets::texture("Icons/tick");
    button.ColorSelector = swatches;
    button.WarningUnlockOnline = notice;
    kit::makeTappable(card).onClick(button, &PelosVestuario::Select);
    card.setActive(true);
}

/// By swatch: the colours that hair comes in.
constexpr std::array kHairColors{Color::hex(0xFFFFFF), Color::hex(0x4A3A32), Color::hex(0x8A5A34),
                                 Color::hex(0xC98A4A), Color::hex(0xF7DC84), Color::hex(0xFF7A4A),
                                 Color::hex(0x6FA8FF), Color::hex(0xFF8AD8)};

// Eight swatches of 32 with gaps of 6 take 298 of the 300 width, so another colour needs a smaller
// size or a wider row. The gradient is for looks: myColor gets the flat colour, not the shaded
// one.
Object& addSwatches(Object& page) {
    Object& row = addRect(page, "Colors", place::bottom({0, 30}, {300, 40}));
    row.add<LayoutGroup>(LayoutGroup::Flow::Row, 6);
    for (int index = 0; index < std::ssize(kHairColors); ++index) {
        Image& frame =
            kit::shape(row, fmt::format("Color{}", index), place::centre({}, {32, 32}), kit::kGold, kit::kRound);
        kit::shape(frame.object(), "Paint", place::fill(3), {kHairColors.at(index), kHairColors.at(index).shaded(0.8F)},
                   kit::kRound)
            .outlined(kit::kInk, 1.5F);
        auto& swatch = frame.object().add<ColoresVestuario>();
        swatch.Selected = frame;
        swatch.myColor = kHairColors.at(index);
        kit::makeTappable(frame.object()).onClick(swatch, &ColoresVestuario::Select);
    }
    row.setActive(false);
    return row;
}

} // namespace

Object& addKitsPage(Object& body, const Model& model, const std::vector<std::array<MaterialPtr, 3>>& elsewhere,
                    const Economy& economy) {
    Object& page = addPage(body, "Kits");
    page.add<ExtrasPanel>().family = &PremiumVestuario::family();
    Object& grid = addRect(page, "Grid", place::top({0, -340}, {300, 150}));
    grid.add<LayoutGroup>(LayoutGroup::Flow::Grid, 8).columns = 4;
    // The globe is for id 0 and the table's rows follow, so kit 1 shows the first row. The table
    // needs at least kKits - 1 rows, or pictures.at throws below.
    std::vector<TexturePtr> pictures{assets::texture("Icons/globe")};
    for (const Table::Row& row : Table::load("premium")) {
        pictures.push_back(shirtPicture({readKitPattern(row, "pattern"), row.color("shirt"), row.color("second"),
                                         row.color("trim"), row.integer("number", 0, 99)}));
    }
    std::vector<PremiumVestuario*> buttons;
    for (int id = 0; id < PremiumVestuario::kKits; ++id) {
        const kit::Caption caption = id == 0 ? kit::Caption{"Vestuario.National"} : kit::literal(fmt::format("{}", id));
        Object& slot = addExtraSlot(grid, fmt::format("Kit{}", id), pictures.at(id), caption);
        slot.setActive(false);
        auto& button = slot.add<PremiumVestuario>();
        // Starts from the other models and adds the window's own footballer at the end, so the
        // list is never empty even when no others are passed.
        button.models = elsewhere;
        button.models.push_back(model.kit);
        buttons.push_back(&button);
    }
    offerExtras(page, buttons, PremiumVestuario::precioPremium, economy);
    return page;
}

Object& addDancesPage(Object& body, const Model& model, const Economy& economy) {
    // Indexed by dance id, so there must be an entry for every dance: kIcons.at throws if kDances
    // exceeds five.
    static constexpr std::array kIcons{"trophy", "plane", "bolt", "music", "wave"};
    Object& page = addPage(body, "Dances");
    page.add<ExtrasPanel>().family = &VictoriaVestuario::family();
    // Three over two, as the kits are laid out: five in a row would not fit the panel.
    Object& grid = addRect(page, "Grid", place::top({0, -340}, {300, 150}));
    grid.add<LayoutGroup>(LayoutGroup::Flow::Grid, 8).columns = 3;
    std::vector<VictoriaVestuario*> buttons;
    for (int id = 0; id < VictoriaVestuario::kDances; ++id) {
        Object& slot =
            addExtraSlot(grid, fmt::format("Dance{}", id), assets::texture(fmt::format("Icons/{}", kIcons.at(id))),
                         fmt::format("Dance.{}", id));
        slot.setActive(false);
        auto& button = slot.add<VictoriaVestuario>();
        button.PlayerAnimator = model.dancer;
        buttons.push_back(&button);
    }
    offerExtras(page, buttons, VictoriaVestuario::precioVictorias, economy);
    return page;
}

// The notice and the swatches are built first, because every cosmetic's button is given a
// reference to both. Styles and rewards differ here in the flag they pass and the names they come
// from.
Object& addHairPage(Object& body, Camera& camera) {
    Object& page = addPage(body, "Hair");
    page.add<PelosPanel>();
    addCloseUp(page, camera);
    Object& notice = kit::well(page, "UnlockOnline", place::bottom({0, 30}, {280, 44}), 14).object();
    kit::icon(notice, "Icon", "globe", place::left({26, 0}, {28, 28}));
    kit::sentence(notice, "Text", "Vestuario.WinOnline", place::fill(48, 3, 12, 3), 13).aligned(Align::Start);
    notice.setActive(false);
    Object& swatches = addSwatches(page);

    ScrollView& list = kit::list(page, "Cosmetics", place::top({0, -334}, {306, 150}), LayoutGroup::Flow::Grid, 4);
    Object& grid = list.content->object();
    // The list brings its own layout, so the columns are set on that. Six cards of 46 with gaps of
    // 4 take 296 of the 306 width.
    grid.require<LayoutGroup>().columns = 6;
    addCosmetic(grid, "", false, swatches, notice);
    for (const std::string_view style : kHairStyles) addCosmetic(grid, style, false, swatches, notice);
    for (const std::string_view reward : kSeasonRewards) addCosmetic(grid, reward, true, swatches, notice);
    return page;
}

} // namespace tc::dressingRoom
