/*
 * Holds compile-time colours that mesh builders put into vertices, as the torch statue does with
 * its copper and stone, so that differently coloured parts can share one material. Each constant
 * is inline, so all sources that include it refer to one object. MeshCache hands back a mesh it
 * already holds without making it again, so a cached mesh whose colour is picked from one of the
 * arrays needs that choice in its key, or the first colour made would serve for all.
 */
#pragma once

#include "engine/core/color.h"

/// The kit's colours: a bright toy world under a warm sun, with the first city's brick red, slate and cab yellow, and
/// the few that the other cities share.
namespace kit::palette {

inline constexpr Color Sky = Color::Hex(0xa8dcf0);
inline constexpr Color Grass = Color::Hex(0x8ccf6b);

// The road.
inline constexpr Color Asphalt = Color::Hex(0x5a606e);
inline constexpr Color LaneWhite = Color::Hex(0xf4f1e8);
inline constexpr Color LaneYellow = Color::Hex(0xf6c343);
inline constexpr Color Kerb = Color::Hex(0xc4bfb6);
inline constexpr Color Pavement = Color::Hex(0xe3d8c6);
// A shade under Pavement, 16 to 19 lower in each channel (0xe3 to 0xd3 in red), so joints read as
// lines without standing out; move the two together.
inline constexpr Color PavementJoint = Color::Hex(0xd3c7b3);

// Cars.
inline constexpr Color CabYellow = Color::Hex(0xffc21a);
inline constexpr Color Glass = Color::Hex(0x35506b);
inline constexpr Color GlassShine = Color::Hex(0x8fb8d8);
inline constexpr Color Rubber = Color::Hex(0x2b2d33);
inline constexpr Color Hub = Color::Hex(0xd7d9de);
inline constexpr Color Chrome = Color::Hex(0xb8bcc4);
inline constexpr Color Trim = Color::Hex(0x3a3d45);
inline constexpr Color HeadLight = Color::Hex(0xfff6c8);
inline constexpr Color TailLight = Color::Hex(0xb0231c);
inline constexpr Color BrakeGlow = Color::Hex(0xff3b2f);
inline constexpr Color Checker = Color::Hex(0x262626);
inline constexpr Color SignWhite = Color::Hex(0xfdfbf5);

/// Bodywork for the cars of the street.
inline constexpr Color CarPaints[] = {Color::Hex(0xe84a5f), Color::Hex(0x2a9d8f), Color::Hex(0x457b9d),
                                      Color::Hex(0xf4a261), Color::Hex(0xf1f1ee), Color::Hex(0x7b6fd6),
                                      Color::Hex(0x6cc06a), Color::Hex(0xd94f30)};

// People.
inline constexpr Color Skins[] = {Color::Hex(0xf6d2b8), Color::Hex(0xe8b48f), Color::Hex(0xd09a6e),
                                  Color::Hex(0xa8704a), Color::Hex(0x7d4e31), Color::Hex(0x5a3623)};
// The length comes from the initialiser, here 7, so valid indices are 0 to 6; a picker that takes
// its range from the array follows when a colour is added.
inline constexpr Color Hairs[] = {Color::Hex(0x2b1d16), Color::Hex(0x4a2f23), Color::Hex(0x8a5a3b),
                                  Color::Hex(0xd9a441), Color::Hex(0xb5462c), Color::Hex(0xdedad3),
                                  Color::Hex(0x1d1d24)};
// The first four repeat the first four of CarPaints as separate literals, so retuning one list
// leaves the other as it was.
inline constexpr Color Clothes[] = {
    Color::Hex(0xe84a5f), Color::Hex(0x2a9d8f), Color::Hex(0x457b9d), Color::Hex(0xf4a261), Color::Hex(0xf7f3ea),
    Color::Hex(0x7b6fd6), Color::Hex(0xf6c343), Color::Hex(0x56a84f), Color::Hex(0xef7fa4), Color::Hex(0x3d3f4a)};
inline constexpr Color Trousers[] = {Color::Hex(0x34508a), Color::Hex(0x3d3f4a), Color::Hex(0x8a6f52),
                                     Color::Hex(0x5b7d5a), Color::Hex(0x26355c), Color::Hex(0xc9b99a)};
inline constexpr Color Shoes[] = {Color::Hex(0x2b2d33), Color::Hex(0x6b4430), Color::Hex(0xf1f1ee)};

// Street furniture.
inline constexpr Color Bark = Color::Hex(0x8a5a3b);
inline constexpr Color Leaves = Color::Hex(0x4fae4a);
inline constexpr Color LeavesLight = Color::Hex(0x77c855);
inline constexpr Color LeavesDark = Color::Hex(0x3a8f45);
inline constexpr Color Iron = Color::Hex(0x3f4754);
inline constexpr Color LampGlow = Color::Hex(0xfff0b0);
inline constexpr Color Wood = Color::Hex(0xb77b4f);
inline constexpr Color HydrantRed = Color::Hex(0xd8352a);
inline constexpr Color PhoneBlue = Color::Hex(0x2f6fb5);

// New York.
inline constexpr Color Brick = Color::Hex(0xb5493a);
inline constexpr Color BrickDark = Color::Hex(0x8e3a30);
inline constexpr Color Brownstone = Color::Hex(0x8a5844);
inline constexpr Color Slate = Color::Hex(0x6d7686);
inline constexpr Color SlateLight = Color::Hex(0x97a1b0);
inline constexpr Color Limestone = Color::Hex(0xe9dcc0);
// Next to Limestone this is the darker of the pair: the statue's pedestal alternates them so that
// its steps and panels show.
inline constexpr Color Stone = Color::Hex(0xcfc6b4);
inline constexpr Color Window = Color::Hex(0x6f9cc4);
inline constexpr Color WindowLit = Color::Hex(0xa9cbe6);
inline constexpr Color WindowFrame = Color::Hex(0xf7f3ea);
inline constexpr Color Door = Color::Hex(0x5d3a2a);
inline constexpr Color Roof = Color::Hex(0x7c818d);
inline constexpr Color FireEscape = Color::Hex(0x2f343d);
inline constexpr Color TowerWood = Color::Hex(0x9a6a45);
inline constexpr Color Verdigris = Color::Hex(0x6fbfa6);
// Verdigris lowered by 32 to 35 in each channel. The statue's robe, sash, crown band and tablet
// use it to stand apart from the lighter copper, all within one mesh and one material.
inline constexpr Color VerdigrisDark = Color::Hex(0x4f9c86);
// The statue's flame is drawn with the unlit Glow material, so sun and shade leave this colour
// alone; its cone takes a lighter tint derived from it.
inline constexpr Color Flame = Color::Hex(0xffb52e);
inline constexpr Color Awnings[] = {Color::Hex(0x2a9d8f), Color::Hex(0xe84a5f), Color::Hex(0x2f5f8f),
                                    Color::Hex(0xf4a261), Color::Hex(0x3c8d4f)};

// The other cities' shared colours.
inline constexpr Color Terracotta = Color::Hex(0xc8643b);
// The metal ring of the statue's torch has its own literal, 0xd9a441, so a change here does not
// reach it.
inline constexpr Color Gold = Color::Hex(0xe8b93a);
inline constexpr Color Marble = Color::Hex(0xf3efe6);
inline constexpr Color Sandstone = Color::Hex(0xe0b97a);
inline constexpr Color PillarBoxRed = Color::Hex(0xd32f2f);
inline constexpr Color Zinc = Color::Hex(0x6f8aa6);
inline constexpr Color PalmLeaves = Color::Hex(0x5fb04a);
inline constexpr Color FirGreen = Color::Hex(0x2f7d4f);
inline constexpr Color Blossom = Color::Hex(0xf7b6cf);
inline constexpr Color Cypress = Color::Hex(0x3f6b3a);

}  // namespace kit::palette
