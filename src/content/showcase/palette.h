/*
 * Holds the colours that the test street, its cab and its HUD are built from, as compile-time
 * constants that can be included anywhere without a second definition. It is separate from
 * widgets::palette, which has an Outline and a PanelWhite of its own.
 */
#pragma once

#include "engine/core/color.h"

/// The test street's colours: a bright toy town under a warm sun.
namespace palette {

// Also the main camera's clear colour, so it fills the view wherever nothing is drawn.
inline constexpr Color Sky = Color::Hex(0xa8dcf0);
inline constexpr Color Grass = Color::Hex(0x8ccf6b);
inline constexpr Color Asphalt = Color::Hex(0x575d6b);
inline constexpr Color LaneWhite = Color::Hex(0xf4f1e8);
inline constexpr Color Kerb = Color::Hex(0xc9c4bb);
inline constexpr Color Pavement = Color::Hex(0xe6dccb);
inline constexpr Color CabYellow = Color::Hex(0xffc21a);
inline constexpr Color Glass = Color::Hex(0x3d5a73);
inline constexpr Color Rubber = Color::Hex(0x2b2d33);
inline constexpr Color Hub = Color::Hex(0xd7d9de);
inline constexpr Color Chrome = Color::Hex(0xb8bcc4);
inline constexpr Color HeadLight = Color::Hex(0xfff6c8);
inline constexpr Color TailLight = Color::Hex(0xe2362b);
inline constexpr Color Checker = Color::Hex(0x262626);
inline constexpr Color Bark = Color::Hex(0x8a5a3b);
inline constexpr Color Leaves = Color::Hex(0x4fae4a);
inline constexpr Color LeavesLight = Color::Hex(0x77c855);
inline constexpr Color LampPost = Color::Hex(0x4a5361);
inline constexpr Color Window = Color::Hex(0x6f9cc4);
inline constexpr Color WindowFrame = Color::Hex(0xf7f3ea);
inline constexpr Color Roof = Color::Hex(0x8a8f9c);
inline constexpr Color Door = Color::Hex(0x7a4b33);
// The guide line starts at this colour with alpha 0.9 and fades to the same colour at alpha 0.
inline constexpr Color Guide = Color::Hex(0x35d0ff);
// Shared by the flying bills and the bill on the HUD's counter, so a change here keeps the two
// alike.
inline constexpr Color Bill = Color::Hex(0x5fd35a);
inline constexpr Color ButtonGreen = Color::Hex(0x4cc94a);
inline constexpr Color MirroredOrange = Color::Hex(0xff9f1c);
inline constexpr Color Outline = Color::Hex(0x2c3e50);
inline constexpr Color PanelWhite = Color::Hex(0xfdfbf5);

/// Walls along the street, and the awnings that go with them.
inline constexpr Color Walls[] = {Color::Hex(0xc8553d), Color::Hex(0xf2e3c6), Color::Hex(0x4fb0a5),
                                  Color::Hex(0xf4a582), Color::Hex(0x9fb7d9), Color::Hex(0xf7d06b)};
// There are four awnings to six walls, so an index has to be wrapped by the length of the array it
// is used on.
inline constexpr Color Awnings[] = {Color::Hex(0xe84a5f), Color::Hex(0x2a9d8f), Color::Hex(0xf4a261),
                                    Color::Hex(0x457b9d)};

}  // namespace palette
