/*
 * Turns product ids and pack numbers into what a shop shows: heaps of icons, tiles, rows and
 * buttons to buy with. goodsOf lists what a product holds, addHeap draws one entry of that list,
 * and tiles and rows set the heap beside its amount. The buttons differ in what is paid: money,
 * diamonds or watching a video. Shared functions give the places of buttons and row pictures, so
 * that separate callers line up.
 */
#include "scenes/home/shop/Goods.h"

#include "game/home/economy/Products.h"
#include "game/home/economy/Purchaser.h"
#include "game/home/economy/ShopScript.h"
#include "game/home/menus/ButtonRest.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

using kit::Currency;

Color lightOf(Currency currency) {
    constexpr std::array kLights{Color::hex(0xFFD84A), Color::hex(0x7FE3FF), Color::hex(0xFF7A9A),
                                 Color::hex(0xFF9A3C)};
    // The enum's value is the index, so the colours must stay in the order of Currency, and a
    // currency added without a colour makes at() throw.
    return kLights.at(static_cast<std::size_t>(currency));
}

/// The icons in each row of a heap, from the back row to the front one.
std::vector<int> rowsOfHeap(int icons) {
    // Layouts go by range and not by exact count: 7 and 8 icons both give the six of {1, 2, 3},
    // and from 10 on it is ten.
    if (icons <= 2) return {icons};
    if (icons <= 4) return {1, 2};
    if (icons == 5) return {2, 3};
    if (icons <= 8) return {1, 2, 3};
    return icons == 9 ? std::vector{2, 3, 4} : std::vector{1, 2, 3, 4};
}

/// An ink copy behind it keeps it apart from its neighbours.
Object& addOutlinedIcon(Object& heap, Currency currency, const Place& where) {
    Object& piece = addRect(heap, "Piece", where);
    // The negative margins make the copy larger than the icon, by 2.6 below but only 1.4 above,
    // which reads as a slight shadow.
    kit::icon(piece, "Outline", kit::iconOf(currency), place::fill(-1.6F, -2.6F, -1.6F, -1.4F)).color =
        kit::kInk.withAlpha(0.8F);
    kit::icon(piece, "Icon", kit::iconOf(currency), place::fill());
    return piece;
}

/// A heap grows by one size at each of these amounts.
int heapFor(int amount, std::initializer_list<int> steps) {
    constexpr std::array kHeaps{2, 3, 5, 6, 10};
    // The number of steps reached is the index. 20000 diamonds pass 3000, 9000 and 20000, which is
    // three, so the heap has 6 icons. More than four steps could run past the table.
    return kHeaps.at(std::ranges::count_if(steps, [amount](int step) { return amount >= step; }));
}

} // namespace

std::vector<Goods> goodsOf(std::string_view productId) {
    const ProductContents contents = contentsOf(productId);
    std::vector<Goods> goods{
        {Currency::Diamonds, contents.diamonds, heapFor(contents.diamonds, {3000, 9000, 20000, 100000})},
        {Currency::Coins, contents.coins, 6},
        {Currency::Hearts, contents.hearts, 3},
        {Currency::Fireballs, contents.fireballs, heapFor(contents.fireballs, {20, 40, 50})}};
    // What is left keeps the order above, so the first entry is diamonds if there are some. A
    // product that holds nothing gives an empty list.
    std::erase_if(goods, [](const Goods& each) { return each.amount == 0; });
    return goods;
}

Object& addHeap(Object& parent, const Goods& goods, const Place& where) {
    Object& heap = addRect(parent, "Heap", where);
    // Only the height of the place sets the scale; its width plays no part.
    const float side = where.size.y;
    kit::glow(heap, place::centre({}, Vec2{side * 1.55F}), lightOf(goods.currency).withAlpha(0.6F));

    const std::vector<int> rows = rowsOfHeap(goods.heap);
    // The front row is the widest, and the power of 0.45 shrinks the icons more slowly than that
    // row grows. With a side of 54 and four icons in front, each is about 25 wide, where a plain
    // division would give under 12.
    const float size = side * 0.86F / std::pow(static_cast<float>(rows.back()), 0.45F);
    // Smaller than an icon both ways, so that neighbours and rows overlap.
    const Vec2 step = Vec2{0.6F, 0.4F} * size;
    // Centres the rows on the heap: three rows stand at step.y, 0 and -step.y. They are added from
    // the top down, so the front row covers those behind.
    float y = step.y * static_cast<float>(rows.size() - 1) / 2;
    for (const int count : rows) {
        for (int i = 0; i < count; ++i) {
            // Steps from the row's middle: three icons get -1, 0 and 1, and four get -1.5 to 1.5.
            // The tilt below uses the same number, so the outer icons lean outwards, by 19.5
            // degrees at 1.5.
            const float across = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
            addOutlinedIcon(heap, goods.currency, place::centre({across * step.x, y}, Vec2{size}))
                .setLocalEuler({0, 0, across * -13});
        }
        y -= step.y;
    }
    return heap;
}

void addProductPicture(Object& parent, std::string_view productId, const Place& where) {
    const std::vector<Goods> goods = goodsOf(productId);
    // One kind of goods is drawn as its heap and several as a gift. With none there is nothing to
    // heap up, so a plain icon stands in.
    if (goods.size() == 1) {
        addHeap(parent, goods.front(), where);
    } else if (goods.empty()) {
        kit::icon(parent, "Picture", productId == kNoAdsProduct ? "no-banner" : "target", where);
    } else {
        kit::icon(parent, "Picture", "gift", where);
    }
}

Object& addTile(Object& parent, std::string name, const Goods& goods, const Place& where) {
    Object& tile = kit::card(parent, std::move(name), where).object();
    addHeap(tile, goods, place::centre({0, 8}, {54, 54}));
    kit::title(tile, "Amount", kit::literal(std::to_string(goods.amount)), place::band(1, -15, 22, 4), 19);
    return tile;
}

Place tileButtonPlace() { return place::band(0, 23, 35, 6); }

Object& addRow(Object& parent, std::string name, const kit::Caption& title, const kit::Caption& detail,
               const Place& where) {
    Object& row = kit::card(parent, std::move(name), where).object();
    // The left margin of 62 clears the picture, which ends at 52, and the right one of 102 clears
    // the button, which reaches 97 inwards.
    kit::title(row, "Amount", title, place::fill(62, 31, 102, 4), 18).aligned(Align::Start).style.wraps = false;
    kit::sentence(row, "Detail", detail, place::fill(62, 3, 102, 28), 11.5F)
        .aligned(Align::Start, Align::Start)
        .colored(kit::kMist);
    return row;
}

Object& addRow(Object& parent, std::string name, const Goods& goods, const kit::Caption& detail, const Place& where) {
    Object& row = addRow(parent, std::move(name), kit::literal("+" + std::to_string(goods.amount)), detail, where);
    addHeap(row, goods, rowPicturePlace());
    return row;
}

Place rowPicturePlace() { return place::left({31, 0}, {42, 42}); }

Place rowButtonPlace() { return place::right({-52, 0}, {90, 38}); }

Button& addMoneyButton(Object& parent, std::string_view productId, const Place& where) {
    Button& button = kit::button(parent, "Buy", kit::literal(), where);
    Text& price = kit::labelOf(button);
    // The price is the store's own text, so it stays on one line and keeps its capitals as they
    // are.
    price.style.wraps = false;
    price.style.upperCase = false;
    auto& pricer = price.object().add<AutoPricer>();
    pricer.productIDandroid = productId;
    // The label still gets its AutoPricer, but this product is bought through the Purchaser, which
    // is looked up at the tap and not while the shop is built.
    if (productId == kNoAdsProduct) return button.onClick([] { Purchaser::Instance->BuyNoAdsButton(); });
    return button.onClick(pricer, &AutoPricer::BuyProduct);
}

Button& addPackButton(Object& parent, ShopScript& shop, Currency currency, int item, const Place& where) {
    const bool hearts = currency == Currency::Hearts;
    // The same item number picks the price here and goes to the shop script at the tap, so both
    // must count the packs alike. Currencies other than hearts are treated as coins.
    const int price = (hearts ? kHeartPacks : kCoinPacks).at(item).price;
    Button& button = kit::priceButton(parent, "Buy", Currency::Diamonds, price, where, kit::kBlue);
    button.object().add<ButtonRest>();
    return button.onClick(shop, hearts ? &ShopScript::PurchaseHearts : &ShopScript::PurchaseCoins, item);
}

Button& addVideoButton(Object& parent, const Place& where) {
    // Has no handler of its own; the caller binds one, as the overload below does.
    Button& button = kit::labelledButton(parent, "Buy", "video", "Shop.Free", where, kit::kGold);
    kit::labelOf(button).style.wraps = false;
    return button;
}

Button& addVideoButton(Object& parent, VideoAds& videoAds, VideoAds::Kind kind, const Place& where) {
    return addVideoButton(parent, where).onClick(videoAds, &VideoAds::StartMyVideoAd, kind);
}

Object& addProductTile(Object& parent, std::string_view productId, const Place& where) {
    // Shows just the first kind of goods, and at() throws for a product that holds none, so such
    // products need another kind of entry.
    Object& tile = addTile(parent, std::string{productId}, goodsOf(productId).at(0), where);
    addMoneyButton(tile, productId, tileButtonPlace());
    return tile;
}

} // namespace tc
