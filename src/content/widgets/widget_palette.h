#pragma once

#include "engine/core/color.h"

/// The screens' colours: white panels, green to go on, orange for an ad, grey to decline, and the dark outline
/// that keeps white type readable over the street.
namespace widgets::palette {

inline constexpr Color PanelWhite = Color::Hex(0xfdfbf5);
inline constexpr Color PanelCream = Color::Hex(0xfff3d6);
inline constexpr Color PanelSky = Color::Hex(0xd9f2ff);
inline constexpr Color Shadow = Color::Hex(0x1b2433, 0.28f);
inline constexpr Color Outline = Color::Hex(0x2c3e50);
inline constexpr Color TextDark = Color::Hex(0x3a4656);
inline constexpr Color TextWhite = Color::Hex(0xffffff);

inline constexpr Color Go = Color::Hex(0x4cc94a);
inline constexpr Color Ad = Color::Hex(0xff9f1c);
inline constexpr Color Decline = Color::Hex(0x9aa1ab);
inline constexpr Color Neutral = Color::Hex(0x3fa7f0);

inline constexpr Color Pill = Color::Hex(0x1f2a3a, 0.62f);
inline constexpr Color Bill = Color::Hex(0x5fd35a);
inline constexpr Color BillDark = Color::Hex(0x2f8f3a);
inline constexpr Color Track = Color::Hex(0x1f2a3a, 0.45f);

}  // namespace widgets::palette
