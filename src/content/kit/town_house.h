#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

class SceneObject;

namespace kit {

/// What crowns a town house, seen first from the camera above the street.
enum class RoofKind {
    /// A flat roof behind a low parapet, with what stands on flat roofs.
    Flat,
    /// Two tiled slopes down to the front and the back.
    Gabled,
    /// Tiled slopes on all four sides.
    Hipped,
    /// A steep slate slope with dormers, over a cornice.
    Mansard,
    /// A flat roof with a round dome on a drum.
    Dome,
    /// A flat roof with a bulbous dome and its spire.
    Onion,
    /// A tower of glass bands over a stone base, its roof crowned by plant.
    Glass,
};

enum class WindowKind {
    /// Framed sash windows with sills and lintels.
    Framed,
    /// Round-topped windows under a keystone.
    Arched,
    /// Windows between painted shutters.
    Shuttered,
    /// Small deep-set openings, as in thick sun-baked walls.
    Small,
};

enum class GroundKind {
    /// A front door under a little porch roof.
    Door,
    /// A shop window and door under a striped awning.
    Shop,
    /// A row of arches in front of the ground floor.
    Arcade,
    /// A market stall under a cloth canopy in front of an open shop.
    Stall,
};

/// A town house of any of the cities but the first: walls and trim, a ground floor, rows of windows and a roof, each
/// picked from a few kinds, so that a city's street reads at a glance by its colours and silhouettes. Its front faces
/// -z, its middle on x = 0 and its front wall on z = 0; it stands on y = 0.
struct TownHouseOptions {
    float width = 8;
    float depth = 9;
    int floors = 3;
    Color wall = Color::Hex(0xe9dcc0);
    /// Window surrounds, bands and cornices.
    Color trim = Color::Hex(0xf7f3ea);
    /// Tiles, slates, domes or the glass.
    Color roof = Color::Hex(0x7c818d);
    /// Awnings, shutters, doors and stall cloth.
    Color accent = Color::Hex(0x2a9d8f);
    RoofKind roofKind = RoofKind::Flat;
    WindowKind windows = WindowKind::Framed;
    GroundKind ground = GroundKind::Door;
    /// A balcony with railings under some windows.
    bool balconies = false;
    /// Water drums and a dish on a flat roof, chimney stacks on a pitched one.
    bool roofClutter = false;
};

SceneObject& BuildTownHouse(SceneObject& parent, std::string name, const TownHouseOptions& options, Vec3 position = {},
                            float yaw = 0);

/// The storey's height of a town house, in metres.
inline constexpr float TownStorey = 3.0f;

}  // namespace kit
