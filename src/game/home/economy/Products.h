// What the game sells: for money through the store, and for diamonds in the shop.
#pragma once

#include <array>
#include <string_view>

namespace tc {

struct ProductContents {
    std::string_view id;
    /// Its name in the event "Compras".
    std::string_view code;
    int diamonds = 0;
    int hearts = 0;
    int fireballs = 0;
    int coins = 0;
    int premiumShots = 0;
};

inline constexpr std::string_view kNoAdsProduct = "no_ads";

/// In the order in which they are registered with the store.
inline constexpr std::array<ProductContents, 13> kProducts{{
    {.id = "oferta_nueva_1", .code = "O1", .hearts = 50, .fireballs = 30},
    {.id = "oferta_nueva_2", .code = "O2", .diamonds = 1500, .hearts = 50, .fireballs = 30},
    {.id = "oferta_nueva_3", .code = "O3", .diamonds = 3000, .hearts = 50, .coins = 15000},
    {.id = "fireball_20", .code = "F1", .fireballs = 20},
    {.id = "fireball_50", .code = "F2", .fireballs = 50},
    {.id = "vidas_50", .code = "Vidas_50", .hearts = 50},
    {.id = "diamonds_1000", .code = "D1", .diamonds = 1000},
    {.id = "diamonds_3000", .code = "D2", .diamonds = 3000},
    {.id = "diamonds_9000", .code = "D3", .diamonds = 9000},
    {.id = "diamonds_20000", .code = "D4", .diamonds = 20000},
    {.id = "diamonds_100000", .code = "D5", .diamonds = 100000},
    {.id = "ruletin", .code = "Ruletin", .premiumShots = 1},
    {.id = kNoAdsProduct, .code = "NoAds"},
}};

/// Empty for an identifier that the game does not know.
constexpr ProductContents contentsOf(std::string_view id) {
    for (const ProductContents& each : kProducts) {
        if (each.id == id) return each;
    }
    return {};
}

struct DiamondPack {
    int amount;
    int price;
    std::string_view code;
};

inline constexpr std::array<DiamondPack, 3> kHeartPacks{{{10, 300, "H1"}, {50, 1000, "H2"}, {100, 1500, "H3"}}};
inline constexpr std::array<DiamondPack, 3> kCoinPacks{
    {{10000, 2000, "C1"}, {25000, 4500, "C2"}, {100000, 10000, "C3"}}};

} // namespace tc
