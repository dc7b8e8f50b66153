// The pieces that the shop and the offers are made of: pictures of goods, their tiles, and the buttons that buy them.
#pragma once

#include "game/home/ads/VideoAds.h"
#include "scenes/kit/Buttons.h"

namespace tc {

class ShopScript;

struct Goods {
    kit::Currency currency;
    int amount;
    /// How many icons its picture heaps up, from 1 to 10.
    int heap = 1;
};

inline const Vec2 kTileSize{100, 124};
inline constexpr float kRowHeight = 58;

/// What a product holds, most precious first.
std::vector<Goods> goodsOf(std::string_view productId);
/// A product of any kind, drawn to fill a square.
void addProductPicture(Object& parent, std::string_view productId, const Place& where);
Object& addHeap(Object& parent, const Goods& goods, const Place& where);

/// A card with an "Amount" and a heap. It leaves `tileButtonPlace()` free.
Object& addTile(Object& parent, std::string name, const Goods& goods, const Place& where);
Place tileButtonPlace();
/// A wide card with two lines of text. It leaves `rowPicturePlace()` and `rowButtonPlace()` free.
Object& addRow(Object& parent, std::string name, const kit::Caption& title, const kit::Caption& detail,
               const Place& where);
Object& addRow(Object& parent, std::string name, const Goods& goods, const kit::Caption& detail, const Place& where);
Place rowPicturePlace();
Place rowButtonPlace();

// Each of these is named "Buy".

Button& addMoneyButton(Object& parent, std::string_view productId, const Place& where);
Button& addPackButton(Object& parent, ShopScript& shop, kit::Currency currency, int item, const Place& where);
/// Bound to nothing.
Button& addVideoButton(Object& parent, const Place& where);
Button& addVideoButton(Object& parent, VideoAds& videoAds, VideoAds::Kind kind, const Place& where);

/// A tile that sells a product of one currency. It is named after the product.
Object& addProductTile(Object& parent, std::string_view productId, const Place& where);

} // namespace tc
