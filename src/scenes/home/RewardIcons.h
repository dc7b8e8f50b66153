// The icons that carry rewards to the top bar.
#pragma once

#include "engine/scene/World.h"
#include "scenes/kit/Buttons.h"

namespace tc {

class AnimacionCobrar;
class AudioSource;

/// An image with a `CoinToTarget` that pays this currency (not fireballs). The spawner sets its target and its worth.
Template rewardIcon(kit::Currency currency);
/// An image with a `DiamondMove`.
Template flyingDiamond();

/// What an icon of this currency sounds like when it lands.
AudioClipPtr chimeOf(kit::Currency currency);

/// A collect burst, on a new child of `parent` that is also the parent of its icons.
AnimacionCobrar& addBurst(Object& parent, kit::Currency currency, Object& from, Object& to);

} // namespace tc
