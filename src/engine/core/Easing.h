#pragma once

namespace tc {

enum class Ease {
    Linear,
    Hold, ///< Stays at the start until the very end.
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
};

/// Maps progress 0..1 to eased progress; the `Back` kinds leave that range on the way.
float ease(Ease kind, float t);

} // namespace tc
