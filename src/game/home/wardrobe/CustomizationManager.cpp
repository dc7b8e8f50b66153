/*
 * Runs the wardrobe: browsing items by category, trying them on a preview model, wearing owned
 * ones and buying others. The player's equipments hold one code per item, and these codes decide
 * everything: whether a slot shows, which mark it has, and whether a selection is worn, offered
 * for sale or only previewed. Opening a tab selects the worn item, and each selection dresses the
 * model before it looks at the code. Closing dresses the model in the worn gear again, so previews
 * of items not owned do not stay.
 */
#include "game/home/wardrobe/CustomizationManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/PlayfabLogger.h"
#include "game/core/DataSaver.h"
#include "game/core/Localization.h"
#include "game/home/menus/AnimationCloser.h"
#include "game/home/menus/TopBarControl.h"
#include "game/home/wardrobe/ResourceLoader.h"
#include "platform/analytics/Analytics.h"

#include <fmt/format.h>

#include <ranges>

namespace tc {

namespace {

/// The codes of one category, or null when the player has none.
std::vector<int>* codesOf(int category) {
    if (!DataSaver::instance || category < 0) return nullptr;
    auto& gear = DataSaver::instance->equipments;
    return category < std::ssize(gear) ? &gear[category] : nullptr;
}

// Child 0 of a slot is the item's picture, and child 1 the mark over it, a padlock or a check.
Image& imageOf(const Object& slot, int child) { return slot.child(child).require<Image>(); }

} // namespace

float CustomizationManager::ballFactor(int ball) {
    // A ball outside the table gets the neutral factor.
    if (ball < 0 || ball >= std::ssize(BallPointsMultiplicator)) return 1;
    return BallPointsMultiplicator.at(ball);
}

int CustomizationManager::GetUsingIndex(int category) {
    // Categories beyond SKINS read the codes of the skins.
    const std::vector<int>* codes = codesOf(std::min(category, int{SKINS}));
    if (!codes) return 0;
    // Searches from the end, so if several items are equipped the last one counts. With five codes
    // and items 1 and 3 equipped, the distance to rend is 4 and the result 3. With none equipped
    // it is item 0.
    const auto last = std::ranges::find(std::views::reverse(*codes), equipped);
    return last == codes->rend() ? 0 : static_cast<int>(codes->rend() - last) - 1;
}

const char* CustomizationManager::gearName(int category) {
    // The order follows the category numbers.
    static constexpr std::array kNames{"SHIRT", "PANTS", "BOOTS", "BALLS", "SKINS", "TRAILS", "SOCKS"};
    return category >= 0 && category < std::ssize(kNames) ? kNames.at(category) : "";
}

void CustomizationManager::awake() { isWorldCup_ = game == "WorldCup"; }

void CustomizationManager::update() {
    if (!Input::takeKey("back")) return;
    if (auto* closer = object().get<AnimationCloser>()) {
        closer->CloseWindow();
    } else {
        object().setActive(false);
    }
}

void CustomizationManager::start() {
    if (currentGear_.empty()) SetMaterials();
    // Selecting would otherwise play the sound and save once for each category while the window
    // opens.
    doNotSave_ = true;
    for (int category = 0; category < kCategories; ++category) {
        // SelectEquip works on the selected type, so this is set before the call.
        selectedItemType = category;
        SelectEquip(currentGear_.at(category));
    }
    doNotSave_ = false;
    initialized_ = true;
    // Carries out the opening that SetIsOnline had to put off because the gear was not ready.
    if (pendingOpen_) pressTab(pendingOnline_);
    pendingOpen_ = false;
}

void CustomizationManager::onDisable() {
    if (!initialized_ || !DataSaver::instance) return;
    // An item that was tried on but not owned is still on the model here, as currentGear_ only
    // takes up items that are worn.
    ViewCurrent();
    SaveEquipment();
}

int CustomizationManager::codeOf(int item) const {
    const std::vector<int>* codes = codesOf(selectedItemType);
    if (!codes || item < 0 || item >= std::ssize(*codes)) return -1;
    return (*codes)[item];
}

// Changes only the preview's materials and balls. What the player wears is set in SetUsingIndex.
void CustomizationManager::dress(int category, int item) {
    const TexturePtr texture = ResourceLoader::GetGearTexture(game, category, item);
    const auto paint = [&texture](const MaterialPtr& material) {
        if (material) material->texture = texture;
    };
    if (category == BALLS) {
        // Outside the World Cup game every ball uses the smooth model; within it, the ball itself
        // decides between the two.
        const bool smooth = !isWorldCup_ || isSpheroidalBall(item);
        paint(smooth ? viewEsf : viewHex);
        if (sphereBall) sphereBall->setActive(smooth);
        if (hexBall) hexBall->setActive(!smooth);
        // A ball brings the trail of the same number, as pants bring their socks below.
        if (viewTrail) viewTrail->texture = ResourceLoader::GetGearTexture(game, TRAILS, item);
        return;
    }
    if (category >= 0 && category < kCategories) paint(tempMats.at(category));
    if (category == PANTS && viewSocks) viewSocks->texture = ResourceLoader::GetGearTexture(game, SOCKS, item);
}

void CustomizationManager::SetMaterials() {
    currentGear_.clear();
    maxEquips_ = content ? content->childCount() : 0;
    for (int category = 0; category < kCategories; ++category) {
        currentGear_.push_back(GetUsingIndex(category));
        dress(category, currentGear_.back());
    }
}

void CustomizationManager::ViewCurrent() {
    // The gear list is empty until SetMaterials has run.
    if (currentGear_.size() < kCategories) return;
    for (int category = 0; category < kCategories; ++category) dress(category, currentGear_.at(category));
}

void CustomizationManager::SaveEquipment() {
    for (int category = 0; category < std::min<int>(BALLS + 1, std::ssize(currentGear_)); ++category) {
        const int worn = GetUsingIndex(category);
        if (worn == currentGear_.at(category)) continue;
        currentGear_.at(category) = worn;
        DataSaver::instance->SaveData();
        return;
    }
}

void CustomizationManager::SetIsOnline(bool isOnline) {
    object().setActive(true);
    for (const auto& only : SoloModoClasico) only->setActive(!isOnline);
    for (const auto& only : SoloModoOnline) only->setActive(isOnline);
    // Before start has run, the request is only remembered, and start presses the tab.
    if (initialized_) {
        // The premium kits may have dressed the model last time.
        if (!isOnline) ViewCurrent();
        pressTab(isOnline);
    } else {
        pendingOpen_ = true;
        pendingOnline_ = isOnline;
    }
}

void CustomizationManager::pressTab(bool online) const {
    // Without a premium tab, the online wardrobe opens on the shirts.
    const Ref<Button>& tab = online && PremiumButton ? PremiumButton : TshirtButton;
    if (tab) tab->click();
}

void CustomizationManager::SelectItemsType(int itemType) {
    if (itemType < 0 || itemType >= kCategories) return;
    selectedItemType = itemType;
    const auto& icons = imagenes.at(itemType).imagen;
    for (int slot = 0; slot < maxEquips_; ++slot) {
        Object& place = content->child(slot);
        // A slot needs both a picture and a code of 0 or more. The last child of the content stays
        // hidden whatever the category, so ten children show nine items at most.
        const bool shown = slot < maxEquips_ - 1 && slot < std::ssize(icons) && codeOf(slot) >= 0;
        place.setActive(shown);
        if (shown) imageOf(place, 0).sprite = icons.at(slot);
    }
    if (itemType != BALLS && BallMultiplicatorText) BallMultiplicatorText->object().setActive(false);
    if (currentGear_.size() < kCategories) SetMaterials();
    // Returns to the worn item, so an item previewed earlier in this tab is not selected again.
    currentGear_.at(itemType) = GetUsingIndex(itemType);
    SelectEquip(currentGear_.at(itemType));
    // The order matters: this turns off the mark of every owned item, and CheckSelected then turns
    // it on for the worn one.
    CheckLocks();
    CheckSelected();
}

void CustomizationManager::showBallFactor(int ball) const {
    if (!BallMultiplicatorText) return;
    const float factor = ballFactor(ball);
    BallMultiplicatorText->object().setActive(factor > 1);
    std::string line = localized("BallMultiplicator");
    // A factor of 1.5 puts "x1.5" in place of the marker. A text without the marker is shown
    // unchanged.
    if (const std::size_t at = line.find("XXX"); at != std::string::npos)
        line.replace(at, 3, fmt::format("x{}", factor));
    BallMultiplicatorText->text = line;
}

void CustomizationManager::SelectEquip(int number) {
    if (audioSource && !doNotSave_) audioSource->play();
    const int code = codeOf(number);
    // Refused only if the item has neither a valid code nor a picture. An item with just a picture
    // can still be previewed.
    if (code < 0 && (number < 0 || number >= std::ssize(imagenes.at(selectedItemType).imagen))) {
        log::warning("No {} item {} in the wardrobe", gearName(selectedItemType), number);
        return;
    }
    selectedItemNumber = number;
    if (selectedItemType == BALLS) showBallFactor(number);
    dress(selectedItemType, number);

    // Codes rise with ownership, so everything up to locked is not owned: the item stays on the
    // model as a preview, but is neither worn nor saved.
    if (code <= locked) {
        const auto& prices = imagenes.at(selectedItemType).precio;
        // Only the exact code locked can be bought, and only with a price: with five prices, item
        // 5 shows the warning instead of the button.
        const bool forSale = code == locked && number < std::ssize(prices);
        if (forSale && priceText) priceText->text = std::to_string(prices.at(number));
        if (toDisable) toDisable->setActive(forSale);
        if (unlockWarning) {
            unlockWarning->setActive(!forSale);
            unlockWarning->child(0).require<Image>().sprite = toUnlockIcons.at(selectedItemType);
        }
        return;
    }
    if (toDisable) toDisable->setActive(false);
    if (unlockWarning) unlockWarning->setActive(false);
    // An owned item is worn as soon as it is selected, without a separate confirmation.
    SetUsingIndex(number);
    CheckSelected();
    if (currentGear_.size() == kCategories) currentGear_.at(selectedItemType) = number;
    if (!doNotSave_) DataSaver::instance->SaveData();
}

void CustomizationManager::SetUsingIndex(int itemNumber) {
    std::vector<int>* codes = codesOf(selectedItemType);
    // Checked before the codes are touched, as a bad number would otherwise take off the worn item
    // and put on none.
    if (!codes || itemNumber < 0 || itemNumber >= std::ssize(*codes)) return;
    // Takes off the earlier item first, so that one item per category is equipped.
    std::ranges::replace(*codes, equipped, bought);
    (*codes)[itemNumber] = equipped;
}

void CustomizationManager::CheckLocks() const {
    const int items = std::min<int>(std::ssize(imagenes.at(selectedItemType).imagen), maxEquips_);
    for (int item = 0; item < items; ++item) {
        const Object& slot = content->child(item);
        Image& mark = imageOf(slot, 1);
        const int code = codeOf(item);
        mark.setEnabled(code <= locked);
        if (code <= locked) mark.sprite = lockedSprite;
        // Only items below locked are tinted. One that is exactly locked keeps its normal colour
        // under the padlock.
        imageOf(slot, 0).color = code < locked ? lockedColor_ : unlockedColor_;
    }
}

void CustomizationManager::CheckSelected() const {
    const int items = std::min<int>(std::ssize(imagenes.at(selectedItemType).imagen), maxEquips_);
    for (int item = 0; item < items; ++item) {
        const int code = codeOf(item);
        // Leaves the padlocks set by CheckLocks alone.
        if (code <= locked) continue;
        Image& mark = imageOf(content->child(item), 1);
        mark.setEnabled(code == equipped);
        if (code == equipped) mark.sprite = checkedSprite;
    }
}

void CustomizationManager::PurchaseSelected() {
    const int item = selectedItemNumber;
    const auto& prices = imagenes.at(selectedItemType).precio;
    // The selection may be a preview of something that cannot be bought, so the code and the price
    // are checked again here.
    if (codeOf(item) != locked || item >= std::ssize(prices)) {
        log::warning("{} item {} is not for sale", gearName(selectedItemType), item);
        return;
    }
    DataSaver& player = *DataSaver::instance;
    const int price = prices.at(item);
    // Coins equal to the price are enough: 500 coins buy an item for 500 and leave 0.
    if (player.coins < static_cast<float>(price)) {
        if (noCoinsWindow) noCoinsWindow->setActive(true);
        return;
    }
    player.coins -= static_cast<float>(price);
    (*codesOf(selectedItemType))[item] = equipped;
    TopBarControl::UpdateTopBar(true);
    // Turns the item worn before into a merely bought one, which the assignment above does not do.
    SetUsingIndex(item);
    // Redraws the tab from the new codes, so the padlock gives way to the check and the price
    // button goes away.
    SelectItemsType(selectedItemType);
    player.SaveData();
    analytics().logEvent("VestuarioCompra", {{"Producto", fmt::format("{}_{}", gearName(selectedItemType), item)},
                                             {"Nick", playerNick()}});
    // Raised last, so listeners find the coins taken and the item worn.
    onPurchased.raise();
}

} // namespace tc
