#include "scenes/wardrobe/Wardrobe.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/CameraView.h"
#include "game/home/menus/ScrollMagnet.h"
#include "game/home/wardrobe/CustomizationManager.h"
#include "game/home/wardrobe/CustomizationRotation.h"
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
const Vec2 kPanelSize{326, 480};

/// By category.
constexpr std::array kTabIcons{"shirt", "shorts", "boot", "ball", "hand"};
constexpr std::array kTabNames{"Shirts", "Shorts", "Boots", "Balls", "Skins"};

/// The footballer on his own stage, far below the home screen, and the camera that looks at him.
Camera& addModel(CustomizationManager& wardrobe, Object& turntable) {
    Object& figure = turntable.addChild("Footballer");
    const Outfit outfit = makeOutfit();
    addPerformer(figure, outfit);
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
    auto& camera = stage.addChild("Camera", {0, 0.98F, -5.2F}).add<Camera>();
    camera.object().setLocalEuler({2, 0, 0});
    camera.fieldOfView = 24;
    camera.background = kClear;
    camera.layers = layerMask(kModelLayer);
    camera.lighting.keyDirection = {0.45F, -0.55F, 0.7F};
    stage.setLayer(kModelLayer);
    return camera;
}

void addView(Object& body, CustomizationManager& wardrobe) {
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
}

void addTabs(Object& body, CustomizationManager& wardrobe) {
    Object& row = addRect(body, "Tabs", place::top({0, -234}, {300, 42}));
    row.add<LayoutGroup>(LayoutGroup::Flow::Row, 8);
    auto tabs = std::make_shared<std::vector<Ref<Button>>>();
    for (int category = 0; category < CustomizationManager::kCategories; ++category) {
        Button& tab = kit::iconButton(row, kTabNames.at(category), kTabIcons.at(category), place::centre({}, {52, 40}));
        tabs->push_back(tab);
        tab.onClick(wardrobe, &CustomizationManager::SelectItemsType, category).onClick([tabs, category] {
            for (int each = 0; each < std::ssize(*tabs); ++each)
                kit::setTone(*tabs->at(each), each == category ? kit::kGold : kit::kBlue);
        });
    }
    wardrobe.TshirtButton = *tabs->front();
}

void addGrid(Object& body, CustomizationManager& wardrobe) {
    Object& grid = addRect(body, "Items", place::top({0, -340}, {300, 162}));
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

void addOffer(Object& body, CustomizationManager& wardrobe) {
    Button& buy = kit::priceButton(body, "Buy", kit::Currency::Coins, 0, place::bottom({0, 30}, {170, 46}));
    buy.onClick(wardrobe, &CustomizationManager::PurchaseSelected);
    wardrobe.toDisable = buy.object();
    wardrobe.priceText = kit::labelOf(buy);
    buy.object().setActive(false);

    Object& notice = kit::well(body, "ToUnlock", place::bottom({0, 30}, {262, 46}), 14).object();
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

} // namespace

CustomizationManager& addWardrobe(Object& canvas, const Economy& economy) {
    const kit::Window window = kit::window(canvas, "Vestuario", "Vestuario.Title", kPanelSize, kit::kBlue);
    auto& wardrobe = window.root.add<CustomizationManager>();
    wardrobe.audioSource = window.root.add<AudioSource>(assets::sound("Sounds/click"));
    window.addCloseButton();
    addView(window.body, wardrobe);
    addTabs(window.body, wardrobe);
    addGrid(window.body, wardrobe);
    addOffer(window.body, wardrobe);
    wardrobe.noCoinsWindow = addNoCoinsWindow(canvas, economy);
    return wardrobe;
}

} // namespace tc
