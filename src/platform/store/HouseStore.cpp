/*
 * Sells from a catalogue priced by a local table, with a sheet in place of a payment. `initialize`
 * stocks the catalogue, `initiatePurchase` opens the sheet, and its answer reaches `conclude`,
 * which closes it. Results are posted to the engine, so events are not raised inside the caller's
 * own call.
 */
#include "platform/store/HouseStore.h"

#include "engine/Engine.h"
#include "engine/assets/Table.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

#include <fmt/core.h>

namespace tc {

namespace {

constexpr int kSheetOrder = 1000;

} // namespace

void StoreSheet::update() {
    // The back key counts as a refusal, so the purchase ends as "UserCancelled".
    if (Input::takeKey("back")) answer(false);
}

HouseStore::HouseStore(ServiceMode mode, Design design) : mode_(mode), design_(std::move(design)) {
    for (const Table::Row& row : Table::load("prices")) prices_[row.text("product")] = row.number("euros", 0, 1000);
}

void HouseStore::initialize(std::vector<Product> catalogue) {
    // In this mode neither event follows, and the store stays uninitialized.
    if (mode_ == ServiceMode::Stalls) return;
    engine().post(guarded(Watch{*this}, [this, catalogue = std::move(catalogue)] {
        if (prices_.empty()) {
            // Checked when the task runs, not when it is posted: of two calls in one frame with
            // products to stock, only the first stocks them and raises `onInitialized`.
            onInitializeFailed.raise("NoProductsAvailable");
        } else if (!isInitialized()) {
            stock(catalogue);
            onInitialized.raise();
        }
    }));
}

void HouseStore::stock(std::vector<Product> catalogue) {
    catalogue_ = std::move(catalogue);
    for (Product& product : catalogue_) {
        const auto price = prices_.find(product.id);
        // A product without a price stays in the catalogue and `find` still answers it, but it is
        // not marked as available.
        if (price == prices_.end()) continue;
        product.availableToPurchase = true;
        product.localizedPrice = price->second;
        product.localizedPriceString = fmt::format("{:.2f} €", price->second);
        product.isoCurrencyCode = "EUR";
    }
}

const Product* HouseStore::find(std::string_view id) const {
    const auto match = std::ranges::find(catalogue_, id, &Product::id);
    return match == catalogue_.end() ? nullptr : &*match;
}

void HouseStore::initiatePurchase(const Product& product) {
    // One sheet at a time: a second request is dropped without an event.
    if (sheet_) return;
    Object& root = world().instantiate("StoreSheet", [&](Object& object) {
        object.add<Canvas>(kSheetOrder);
        sheet_ = object.add<StoreSheet>();
        sheet_->product = product;
        sheet_->onAnswered.subscribe(*sheet_, [this, product](bool confirmed) { conclude(product, confirmed); });
        // Called last, so the design finds the product set and the answer already subscribed to.
        design_(*sheet_);
    });
    world().keep(root);
    world().suspendFor(root);
}

void HouseStore::conclude(const Product& product, bool confirmed) {
    world().destroyNow(sheet_->object());
    engine().post(guarded(Watch{*this}, [this, product, confirmed] {
        // A confirmed purchase succeeds only in the mode `Works`; in any other it fails as
        // "PaymentDeclined".
        if (confirmed && mode_ == ServiceMode::Works) {
            onPurchased.raise(product);
        } else {
            onPurchaseFailed.raise(product, confirmed ? "PaymentDeclined" : "UserCancelled");
        }
    }));
}

} // namespace tc
