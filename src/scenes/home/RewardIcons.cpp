/*
 * Builds the currency icons that fly to the top bar, as templates for a spawner or as a burst with
 * its own sound. One helper draws them, so they differ in size and in the component that moves
 * them. The lambdas capture the currency by value, because they can run after the function that
 * made them has returned.
 */
#include "scenes/home/RewardIcons.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/home/economy/AnimacionCobrar.h"
#include "game/home/economy/CoinToTarget.h"
#include "game/home/economy/Flyers.h"

namespace tc {

namespace {

using kit::Currency;

void drawIcon(Object& object, Currency currency, float size) {
    object.add<RectTransform>(place::centre({}, Vec2{size}));
    object.add<Image>(assets::texture("Icons/" + std::string{kit::iconOf(currency)}));
}

// Fireballs fall through to Coin, which is why rewardIcon is not meant for them.
CoinToTarget::RewardType rewardTypeOf(Currency currency) {
    if (currency == Currency::Diamonds) return CoinToTarget::RewardType::Diamond;
    return currency == Currency::Hearts ? CoinToTarget::RewardType::Heart : CoinToTarget::RewardType::Coin;
}

} // namespace

Template rewardIcon(Currency currency) {
    return [currency](Object& object) {
        drawIcon(object, currency, 24);
        object.setLocalScale(0.4F);
        object.add<CoinToTarget>().rewType = rewardTypeOf(currency);
    };
}

Template flyingDiamond() {
    return [](Object& object) {
        drawIcon(object, Currency::Diamonds, 11);
        object.add<DiamondMove>().speed = 38;
    };
}

AudioClipPtr chimeOf(Currency currency) {
    // Apart from fireballs, a currency's sound file shares the name of its icon, so the two are
    // renamed together.
    return assets::sound("Sounds/" + std::string{currency == Currency::Fireballs ? "reward" : kit::iconOf(currency)});
}

AnimacionCobrar& addBurst(Object& parent, Currency currency, Object& from, Object& to) {
    Object& root = addRect(parent, "Burst");
    root.add<AudioSource>(currency == Currency::Coins ? assets::sound("Sounds/coin-shower") : chimeOf(currency));
    auto& burst = root.add<AnimacionCobrar>();
    burst.origen = from;
    burst.destino = to;
    burst.padre = root;
    burst.objeto = [currency](Object& object) { drawIcon(object, currency, 27); };
    return burst;
}

} // namespace tc
