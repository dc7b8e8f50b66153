#pragma once

#include "engine/render/Painter.h"

namespace tc::kit {

/// Outlines and bars.
inline constexpr Color kInk = Color::hex(0x0B1B3A);
/// The hollows that counters and bars sit in.
inline constexpr Color kWell = Color::hex(0x06112A);
/// Text of second rank.
inline constexpr Color kMist = Color::hex(0xB9CCF2);
inline constexpr Color kPanelEdge = Color::hex(0x5C86E6);
inline constexpr Gradient kPanel{Color::hex(0x1F4494), Color::hex(0x122A5E)};

/// To go on.
inline constexpr Gradient kGreen{Color::hex(0x5FDC62), Color::hex(0x22A947)};
/// Rewards.
inline constexpr Gradient kGold{Color::hex(0xFFE35C), Color::hex(0xFFA51F)};
/// Second choices.
inline constexpr Gradient kBlue{Color::hex(0x4FB2FF), Color::hex(0x1673D6)};
/// Fire and urgency.
inline constexpr Gradient kRed{Color::hex(0xFF6F61), Color::hex(0xE02D44)};
/// Locked.
inline constexpr Gradient kGrey{Color::hex(0x8394B5), Color::hex(0x5A6A8C)};

/// The colour of a lip or fold under a surface of this tone.
constexpr Color shadeOf(Gradient tone) { return lerp(tone.bottom.shaded(0.66F), kInk, 0.08F); }

} // namespace tc::kit
