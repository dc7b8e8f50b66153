#include "scenes/wardrobe/Wardrobe.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Table.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CameraView.h"
#include "game/home/menus/ScrollMagnet.h"
#include "game/home/wardrobe/CustomizationManager.h"
#include "game/home/wardrobe/CustomizationRotation.h"
#include "game/home/wardrobe/ExtrasVestuario.h"
#include "game/home/wardrobe/NativeShare.h"
#include "game/home/wardrobe/RewardsDresser.h"
#include "scenes/figure/KitPainter.h"
#include "scenes/home/Economy.h"
#include "scenes/kit/Kit.h"
#include "scenes/online/Performer.h"
#include "scenes/pitch/BallLook.h"
#include "scenes/pitch/Unlit.h"
#include "scenes/wardrobe/GearArt.h"

#include <fmt/format.h>

namespace tc {

namespace {

using Gear = CustomizationManager::GearType;

constexpr int kModelLayer = 10;
constexpr float kBallRadius = 0.11F;
/// One more than there are items: the last is never shown.
constexpr int kSlots = 16;
const Vec2 kSlotSize{50, 50};
// Narrow enough that the close button at its corner stays on a 9:16 screen.
const Vec2 kPanelSize{316, 480};

/// By category.
constexpr std::array kTabIcons{"shirt", "shorts", "boot", "ball", "hand"};
constexpr std::array kTabNames{"Shirts", "Shorts", "Boots", "Balls", "Skins"};

/// Where the camera looks at the whole man, and at his head.
const Vec3 kCameraAfar{0, 0.98F, -5.2F};
const Vec3 kCameraNear{0, 1.68F, -2.4F};
constexpr float kWide = 24;

/// Brings the camera in to the head for as long as its page shows.
class CloseUp final : public Component {
public:
    Ref<Camera> camera;

private:
    static constexpr float kSeconds = 0.35F;
    static constexpr float kClose = 14;

    void onEnable() override {
        Ref<Camera> lens = camera;
        startRoutine(tween(kSeconds, Ease::InOutSine, [lens](float t) {
            if (!lens) return;
            lens->object().setLocalPosition(lerp(kCameraAfar, kCameraNear, t));
            lens->fieldOfView = lerp(kWide, kClose, t);
        }));
    }
    void onDisable() override {
        if (!camera) return;
        camera->object().setLocalPosition(kCameraAfar);
        camera->fieldOfView = kWide;
    }
};

/// Everything on the window that the extras' buttons dress or move.
struct Model {
    std::array<MaterialPtr, 3> kit;
    Animator& dancer;
    Camera& camera;
};

/// The footballer on his own stage, far below the home screen, and the camera that looks at him.
Camera& addModel(CustomizationManager& wardrobe, Object& turntable) {
    Object& figure = turntable.addChild("Footballer");
    const Outfit outfit = makeOutfit();
    const Footballer body = addPerformer(figure, outfit);
    wardrobe.object().getOrAdd<RewardsDresser>().PlayersHeadEnd.emplace_back(body.headAnchor);
    wardrobe.tempMats = {outfit.shirt, outfit.shorts, outfit.boots, nullptr, outfit.skin};
    wardrobe.viewSocks = outfit.socks;

    Object& ball = turntable.addChild("Ball", {0.42F, kBallRadius, -0.3F});
    wardrobe.viewHex = makeBallMaterial();
    wardrobe.viewEsf = makeBallMaterial({BallPattern::Swirl});
    wardrobe.hexBall = addBallModel(ball, BallShape::Hexagonal, kBallRadius, wardrobe.viewHex);
    wardrobe.sphereBall = addBallModel(ball, BallShape::Esferoidal, kBallRadius, wardrobe.viewEsf);
    wardrobe.viewTrail = unlitSprite(paintTrail());
    wardrobe.viewTrail->doubleSided = true;
    MeshBuilder streak;
    streak.transform = compose({0.36F, 0.02F, 0.1F}, angleAxis(180, kUp) * angleAxis(-12, kForward));
    addMesh(ball, "Trail", streak.card({0.7F, 0.16F}).finish(), wardrobe.viewTrail);

    Object& stage = *turntable.parent();
    auto& camera = stage.addChild("Camera", kCameraAfar).add<Camera>();
    camera.object().setLocalEuler({2, 0, 0});
    camera.fieldOfView = kWide;
    camera.background = kClear;
    camera.layers = layerMask(kModelLayer);
    camera.lighting.keyDirection = {0.45F, -0.55F, 0.7F};
    stage.setLayer(kModelLayer);
    return camera;
}

Model addView(Object& body, CustomizationManager& wardrobe) {
    Object& stage = world().create("WardrobeModel", {0, -300, 0});
    stage.setActive(false);
    Object& turntable = stage.addChild("Turntable");
    turntable.setLocalEuler({0, 200, 0});
    Camera& camera = addModel(wardrobe, turntable);

    Object& frame = kit::well(body, "Model", place::top({0, -120}, {306, 180}), 16).object();
    kit::glow(frame, place::centre({0, 6}, {300, 200}), kit::kBlue.top.withAlpha(0.55F));
    kit::picture(frame, "Podium", "Online/podium", place::bottom({0, 4}, {150, 44}));
    Object& view = addRect(frame, "View");
    view.add<CameraView>(camera).raycastTarget = true;
    view.add<Backstage>().stage = stage;
    view.add<CustomizationRotation>().player = turntable;

    Text& factor = kit::title(frame, "BallFactor", kit::literal(), place::bottomRight({-58, 18}, {108, 24}), 15)
                       .colored(kit::kGold);
    factor.style.wraps = false;
    factor.object().setActive(false);
    wardrobe.BallMultiplicatorText = factor;
    return {{wardrobe.tempMats.at(Gear::SHIRT), wardrobe.tempMats.at(Gear::PANTS), wardrobe.viewSocks},
            turntable.child(0).require<Animator>(),
            camera};
}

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

Object& addNoCoinsWindow(Object& canvas, const Economy& economy) {
    const kit::Window window = kit::window(canvas, "NoCoins", "Vestuario.NoCoins", {290, 220}, kit::kGold);
    kit::icon(window.body, "Coins", "coin", place::top({0, -78}, {60, 60}));
    kit::sentence(window.body, "Text", "Vestuario.NoCoinsText", place::band(1, -128, 40, 18), 15);
    window.addCloseButton();
    Button& more = kit::labelledButton(window.body, "Shop", "cart", "Offer.GetMore", place::bottom({0, 36}, {200, 46}));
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
        return tab.onClick([entries = entries_, &tab] {
            for (const auto& [button, shown] : *entries)
                kit::setTone(*button, button.get() == &tab ? kit::kGold : kit::kBlue);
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

Object& addPage(Object& body, std::string name) {
    Object& page = addRect(body, std::move(name));
    page.setActive(false);
    return page;
}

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
    Object& offer = addRect(page, "Offer", place::bottom({0, 30}, {230, 46}));
    Button& buy = kit::priceButton(offer, "Buy", kit::Currency::Diamonds, price, place::left({82, 0}, {164, 46}));
    buy.onClick(anyButton, &ExtrasButton::PurchaseSelected);
    kit::iconButton(offer, "Diamonds", "plus", place::right({-22, 0}, {44, 44}), kit::kGold, kit::kRound)
        .onClick(economy.carousel, &ScrollMagnet::GoToVerticalPosition, ScrollMagnet::kDiamonds);
    offer.setActive(false);
    return offer;
}

template <class Family> void wireExtra(Family& button, int id, Object& offer, Object& diamonds) {
    button.id = id;
    button.Candado = assets::texture("Icons/lock");
    button.TickVerde = assets::texture("Icons/tick");
    button.BuyPanel = offer;
    button.DiamondsButton = diamonds.require<Button>();
    button.object().template require<Button>().onClick(button, &ExtrasButton::Select);
}

Object& addKitsPage(Object& body, const Model& model, const std::vector<std::array<MaterialPtr, 3>>& elsewhere,
                    const Economy& economy) {
    Object& page = addPage(body, "Kits");
    page.add<ExtrasPanel>().family = &PremiumVestuario::family();
    Object& grid = addRect(page, "Grid", place::top({0, -340}, {300, 150}));
    grid.add<LayoutGroup>(LayoutGroup::Flow::Grid, 8).columns = 4;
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
        button.models = elsewhere;
        button.models.push_back(model.kit);
        buttons.push_back(&button);
    }
    Object& offer = addExtrasOffer(page, *buttons.front(), PremiumVestuario::precioPremium, economy);
    for (int id = 0; id < PremiumVestuario::kKits; ++id) {
        wireExtra(*buttons.at(id), id, offer, *Ref{offer.find("Diamonds")});
        buttons.at(id)->object().setActive(true);
    }
    return page;
}

Object& addDancesPage(Object& body, const Model& model, const Economy& economy) {
    static constexpr std::array kIcons{"trophy", "plane", "bolt", "music", "wave"};
    Object& page = addPage(body, "Dances");
    page.add<ExtrasPanel>().family = &VictoriaVestuario::family();
    Object& grid = addRect(page, "Grid", place::top({0, -310}, {320, 70}));
    grid.add<LayoutGroup>(LayoutGroup::Flow::Row, 4);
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
    Object& offer = addExtrasOffer(page, *buttons.front(), VictoriaVestuario::precioVictorias, economy);
    for (int id = 0; id < VictoriaVestuario::kDances; ++id) {
        wireExtra(*buttons.at(id), id, offer, *Ref{offer.find("Diamonds")});
        buttons.at(id)->object().setActive(true);
    }
    return page;
}

/// A cosmetic's button; the one with no name takes the cosmetic off.
void addCosmetic(Object& grid, std::string_view name, bool reward, Object& swatches, Object& notice) {
    const TexturePtr icon =
        name.empty() ? assets::texture("Icons/cross") : assets::texture("Rewards2D/" + std::string{name});
    Object& card = kit::card(grid, name.empty() ? "None" : std::string{name}, place::centre({}, {46, 46})).object();
    kit::picture(card, "Icon", "", place::fill(name.empty() ? 12 : 3)).sprite = icon;
    kit::picture(card, "LockIcon", "", place::topRight({-4, -4}, {16, 16}));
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

Object& addHairPage(Object& body, Camera& camera) {
    Object& page = addPage(body, "Hair");
    page.add<PelosPanel>();
    page.add<CloseUp>().camera = camera;
    Object& notice = kit::well(page, "UnlockOnline", place::bottom({0, 30}, {280, 44}), 14).object();
    kit::icon(notice, "Icon", "globe", place::left({26, 0}, {28, 28}));
    kit::sentence(notice, "Text", "Vestuario.WinOnline", place::fill(48, 3, 12, 3), 13).aligned(Align::Start);
    notice.setActive(false);
    Object& swatches = addSwatches(page);

    ScrollView& list = kit::list(page, "Cosmetics", place::top({0, -334}, {306, 150}), LayoutGroup::Flow::Grid, 4);
    Object& grid = list.content->object();
    grid.require<LayoutGroup>().columns = 6;
    addCosmetic(grid, "", false, swatches, notice);
    for (const std::string_view style : kHairStyles) addCosmetic(grid, style, false, swatches, notice);
    for (const std::string_view reward : kSeasonRewards) addCosmetic(grid, reward, true, swatches, notice);
    return page;
}

/// The share button on the model's window, and what the picture of the outfit leaves out and puts in.
void addShare(const kit::Window& window, const Economy& economy) {
    Object& frame = *Ref{window.body.find("Model")};
    Button& button =
        kit::iconButton(frame, "Share", "camera", place::topRight({-28, -26}, {44, 44}), kit::kGold, kit::kRound);
    Object& brand = addRect(window.body, "Brand", place::top({0, -318}, {236, 126}));
    kit::logo(brand, place::fill());
    brand.setActive(false);

    auto& share = window.root.add<NativeShare>();
    share.toDeactivate = {economy.bar.root,
                          *Ref{window.body.find("Close")},
                          button.object(),
                          *Ref{window.body.find("Ribbon")},
                          *Ref{window.body.find("Gear/Buy")},
                          *Ref{window.body.find("Gear/ToUnlock")}};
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
    const Model model = addView(window.body, wardrobe);

    Tabs tabs{window.body};
    Object& kits = addKitsPage(window.body, model, onlineModels, economy);
    Object& dances = addDancesPage(window.body, model, economy);
    Object& hair = addHairPage(window.body, model.camera);
    Object& gear = addPage(window.body, "Gear");
    addGrid(gear, wardrobe);
    addOffer(gear, wardrobe);

    const auto hideFactor = [&factor = wardrobe.BallMultiplicatorText->object()] { factor.setActive(false); };
    wardrobe.PremiumButton = tabs.add("Kits", "star", kits).onClick(hideFactor);
    wardrobe.SoloModoOnline.emplace_back(wardrobe.PremiumButton->object());
    wardrobe.SoloModoOnline.emplace_back(tabs.add("Dances", "music", dances).onClick(hideFactor).object());
    for (int category = 0; category < CustomizationManager::kCategories; ++category) {
        Button& tab = tabs.add(kTabNames.at(category), kTabIcons.at(category), gear)
                          .onClick(wardrobe, &CustomizationManager::SelectItemsType, category);
        if (category <= Gear::PANTS) wardrobe.SoloModoClasico.emplace_back(tab.object());
    }
    tabs.add("Hair", "haircut", hair).onClick(hideFactor);
    wardrobe.TshirtButton = Ref { window.body.find("Tabs/Shirts") } -> require<Button>();
    wardrobe.noCoinsWindow = addNoCoinsWindow(canvas, economy);
    addShare(window, economy);
    return wardrobe;
}

} // namespace tc
