/*
 * Builds the wardrobe window and wires its parts to one CustomizationManager, which addWardrobe
 * returns. The model's view comes first, because the purchase stamp, the tabs' handlers and the
 * share button use what it creates; the pages follow, then the tabs that show them. The gear
 * categories share a single grid page, while kits, dances and hair have pages of their own.
 * Sharing is added last, as it finds the finished parts by name.
 */
#include "scenes/wardrobe/Wardrobe.h"

#include "engine/audio/AudioSource.h"
#include "game/home/menus/ScrollMagnet.h"
#include "game/home/wardrobe/CustomizationManager.h"
#include "game/home/wardrobe/NativeShare.h"
#include "scenes/home/Economy.h"
#include "scenes/kit/Kit.h"
#include "scenes/wardrobe/GearArt.h"
#include "scenes/wardrobe/WardrobeParts.h"

#include <fmt/format.h>

namespace tc {

namespace dressingRoom {

// The page starts hidden and is turned on by its tab, so components added to it are set up before
// it is first shown.
Object& addPage(Object& body, std::string name) {
    Object& page = addRect(body, std::move(name));
    page.setActive(false);
    return page;
}

} // namespace dressingRoom

namespace {

using dressingRoom::addPage;

using Gear = CustomizationManager::GearType;

/// One more than there are items: the last is never shown.
constexpr int kSlots = 16;
const Vec2 kSlotSize{50, 50};
// Narrow enough that the close button at its corner stays on a 9:16 screen.
const Vec2 kPanelSize{316, 480};

/// By category.
constexpr std::array kTabIcons{"shirt", "shorts", "boot", "ball", "hand"};
// In the same order as kTabIcons. The names also become the tabs' object names, and the lookup of
// Tabs/Shirts in addWardrobe depends on the first.
constexpr std::array kTabNames{"Shirts", "Shorts", "Boots", "Balls", "Skins"};

// Slots and pictures share one index: slot 3 calls SelectEquip with 3, and the icon for item 3 is
// at that place in its category's list. Five columns of 50 with gaps of 6 take 274 of the 300
// width, and three rows take the full 162.
void addGrid(Object& page, CustomizationManager& wardrobe) {
    Object& grid = addRect(page, "Items", place::top({0, -340}, {300, 162}));
    grid.add<LayoutGroup>(LayoutGroup::Flow::Grid, 6).columns = 5;
    for (int slot = 0; slot < kSlots; ++slot) {
        Object& card = kit::card(grid, fmt::format("Slot{}", slot), place::centre({}, kSlotSize)).object();
        kit::picture(card, "Icon", "", place::fill(5));
        kit::picture(card, "Mark", "", place::topRight({-6, -6}, {20, 20}));
        kit::makeTappable(card).onClick(wardrobe, &CustomizationManager::SelectEquip, slot);
    }
    wardrobe.content = grid;
    wardrobe.checkedSprite = assets::texture("Icons/tick");
    wardrobe.lockedSprite = assets::texture("Icons/lock");
    for (int category = 0; category < CustomizationManager::kCategories; ++category) {
        CustomizationManager::Objetos& items = wardrobe.imagenes.at(category);
        for (int item = 0; item < gearItems(category); ++item) items.imagen.push_back(gearIcon(category, item));
        items.precio = gearPrices(category);
        wardrobe.toUnlockIcons.at(category) = assets::texture(fmt::format("Icons/{}", kTabIcons.at(category)));
    }
}

// The price button and the notice occupy the same spot, so showing both at once would lay one over
// the other. Both start hidden, and the manager is handed both. The price of 0 is a start value,
// and priceText gives the manager the label to change.
void addOffer(Object& page, CustomizationManager& wardrobe) {
    Button& buy = kit::priceButton(page, "Buy", kit::Currency::Coins, 0, place::bottom({0, 30}, {170, 46}));
    buy.onClick(wardrobe, &CustomizationManager::PurchaseSelected);
    wardrobe.toDisable = buy.object();
    wardrobe.priceText = kit::labelOf(buy);
    buy.object().setActive(false);

    Object& notice = kit::well(page, "ToUnlock", place::bottom({0, 30}, {262, 46}), 14).object();
    kit::picture(notice, "Icon", "", place::left({28, 0}, {30, 30}));
    kit::sentence(notice, "Text", "Vestuario.Unlock", place::fill(52, 4, 12, 4), 13).aligned(Align::Start);
    notice.setActive(false);
    wardrobe.unlockWarning = notice;
}

/// Stamped over the model once coins have bought what he wears, so that the price just paid is plain to see.
void addPurchaseMark(Object& body, CustomizationManager& wardrobe) {
    Object& frame = *Ref{body.find("Model")};
    kit::ribbon(frame, "Bought", "Vestuario.Bought", place::bottom({0, 26}, {200, 44}), kit::kGold);
    Object& mark = *Ref{frame.find("Bought")};
    mark.setActive(false);
    auto& sound = mark.add<AudioSource>(assets::sound("Sounds/coin-shower"));
    // Drops from 2.2 times its size to 0.92, settles at 1 by 0.32 s and shrinks away from 1.5 s.
    // The second track switches the object off at 1.8 s, so that it is ready to be shown again.
    kit::playWhenShown(
        mark,
        AnimationClip{"Stamp"}
            .scale({{0, 2.2F}, {0.22F, 0.92F, Ease::OutBack}, {0.32F, 1}, {1.5F, 1}, {1.8F, 0, Ease::InBack}})
            .track({{0, 1}, {1.8F, 0, Ease::Hold}}, [](Object& stamp, float shown) { stamp.setActive(shown > 0); }));
    wardrobe.onPurchased.subscribe(mark, [&mark, &sound] {
        // Off and then on, so that the clip starts over even if the stamp of an earlier purchase
        // is still up.
        mark.setActive(false);
        mark.setActive(true);
        sound.play();
    });
}

Object& addNoCoinsWindow(Object& canvas, const Economy& economy) {
    const kit::Window window = kit::window(canvas, "NoCoins", "Vestuario.NoCoins", {290, 220}, kit::kGold);
    kit::icon(window.body, "Coins", "coin", place::top({0, -78}, {60, 60}));
    kit::sentence(window.body, "Text", "Vestuario.NoCoinsText", place::band(1, -128, 40, 18), 15);
    window.addCloseButton();
    Button& more = kit::labelledButton(window.body, "Shop", "cart", "Offer.GetMore", place::bottom({0, 36}, {200, 46}));
    // One press both moves the home carousel to the coins and closes this window.
    window.closeOn(more.onClick(economy.carousel, &ScrollMagnet::GoToVerticalPosition, ScrollMagnet::kCoins));
    return window.root;
}

/// The row of tabs, each of which shows its page and hides the others.
class Tabs {
public:
    explicit Tabs(Object& body) : row_(addRect(body, "Tabs", place::top({0, -234}, {300, 42}))) {
        row_.add<LayoutGroup>(LayoutGroup::Flow::Row, 6);
    }

    /// Its own handlers run after the page has changed.
    Button& add(std::string name, std::string_view icon, Object& page) {
        Button& tab = kit::iconButton(row_, std::move(name), icon, place::centre({}, {44, 40}));
        entries_->push_back({tab, page});
        // Holds the shared list and not the Tabs object, which is gone once addWardrobe returns.
        // Tabs added later are in the same list, so earlier handlers know of them too.
        return tab.onClick([entries = entries_, &tab] {
            for (const auto& [button, shown] : *entries)
                kit::setTone(*button, button.get() == &tab ? kit::kGold : kit::kBlue);
            // Hiding comes before showing because several tabs share the gear page. In one pass, a
            // press on Shorts would show the page, and the Boots entry after it would hide it
            // again.
            for (const auto& [button, shown] : *entries) {
                if (button.get() != &tab) shown->setActive(false);
            }
            for (const auto& [button, shown] : *entries) {
                if (button.get() == &tab) shown->setActive(true);
            }
        });
    }

private:
    Object& row_;
    std::shared_ptr<std::vector<std::pair<Ref<Button>, Ref<Object>>>> entries_ =
        std::make_shared<std::vector<std::pair<Ref<Button>, Ref<Object>>>>();
};

/// The share button on the model's window, and what the picture of the outfit leaves out and puts in.
void addShare(const kit::Window& window, const Economy& economy) {
    Object& frame = *Ref{window.body.find("Model")};
    Button& button =
        kit::iconButton(frame, "Share", "camera", place::topRight({-28, -26}, {44, 44}), kit::kGold, kit::kRound);
    constexpr Vec2 kBrandSize{236, 126};
    Object& brand = addRect(window.body, "Brand", place::top({0, -318}, kBrandSize));
    // The logo sizes its ball by the width it is given, which a stretched place does not have.
    kit::logo(brand, place::centre({}, kBrandSize));
    brand.setActive(false);

    auto& share = window.root.add<NativeShare>();
    share.toDeactivate = {economy.bar.root,
                          *Ref{window.body.find("Close")},
                          button.object(),
                          *Ref{window.body.find("Ribbon")},
                          *Ref{window.body.find("Gear/Buy")},
                          *Ref{window.body.find("Gear/ToUnlock")}};
    // Inserts at the fourth place, so the names end up reversed: Gear, Hair, Dances, Kits, Tabs,
    // then the ribbon. The first three entries must be in the list before this runs.
    for (const char* page : {"Tabs", "Kits", "Dances", "Hair", "Gear"})
        share.toDeactivate.insert(share.toDeactivate.begin() + 3, *Ref{window.body.find(page)});
    share.toActivate = {brand};
    button.onClick(share, &NativeShare::ShareBtnPress);
}

} // namespace

CustomizationManager& addWardrobe(Object& canvas, const Economy& economy,
                                  const std::vector<std::array<MaterialPtr, 3>>& onlineModels) {
    const kit::Window window = kit::window(canvas, "Vestuario", "Vestuario.Title", kPanelSize, kit::kBlue);
    auto& wardrobe = window.root.add<CustomizationManager>();
    // Before the home screen's own answer to the back key.
    wardrobe.setOrder(-1);
    wardrobe.audioSource = window.root.add<AudioSource>(assets::sound("Sounds/click"));
    window.addCloseButton();
    const dressingRoom::Model model = dressingRoom::addView(window.body, wardrobe);

    Tabs tabs{window.body};
    Object& kits = dressingRoom::addKitsPage(window.body, model, onlineModels, economy);
    Object& dances = dressingRoom::addDancesPage(window.body, model, economy);
    Object& hair = dressingRoom::addHairPage(window.body, model.camera);
    Object& gear = addPage(window.body, "Gear");
    addGrid(gear, wardrobe);
    addOffer(gear, wardrobe);
    addPurchaseMark(window.body, wardrobe);

    // Needs the label that addView has set. Added to a tab after its own handler, it runs once the
    // page has changed; the category tabs do not get it.
    const auto hideFactor = [&factor = wardrobe.BallMultiplicatorText->object()] { factor.setActive(false); };
    wardrobe.PremiumButton = tabs.add("Kits", "star", kits).onClick(hideFactor);
    wardrobe.SoloModoOnline.emplace_back(wardrobe.PremiumButton->object());
    wardrobe.SoloModoOnline.emplace_back(tabs.add("Dances", "music", dances).onClick(hideFactor).object());
    for (int category = 0; category < CustomizationManager::kCategories; ++category) {
        Button& tab = tabs.add(kTabNames.at(category), kTabIcons.at(category), gear)
                          .onClick(wardrobe, &CustomizationManager::SelectItemsType, category);
        // Categories up to PANTS go into SoloModoClasico, as Kits and Dances went into
        // SoloModoOnline above. The hair tab is in neither list.
        if (category <= Gear::PANTS) wardrobe.SoloModoClasico.emplace_back(tab.object());
    }
    tabs.add("Hair", "haircut", hair).onClick(hideFactor);
    wardrobe.TshirtButton = Ref { window.body.find("Tabs/Shirts") } -> require<Button>();
    wardrobe.noCoinsWindow = addNoCoinsWindow(canvas, economy);
    addShare(window, economy);
    return wardrobe;
}

} // namespace tc
