#pragma once

namespace tc {

/// A bundle of currencies: a season's gift, or the World Cup winner's prize.
struct CurrencyRewards {
    int Coins = 0;
    int Hearts = 0;
    int Fireballs = 0;
    int Diamonds = 0;
};

} // namespace tc
