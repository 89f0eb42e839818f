#pragma once

#include "engine/core/math.h"

class SceneObject;

namespace kit {

/// The trees that tell a city's streets apart, each standing in its pit on the pavement.
enum class PlantKind {
    /// A round crown on a short trunk: the street tree of the northern cities.
    Round,
    /// A palm with a gently curved trunk and a tuft of fronds.
    Palm,
    /// A palm twice as tall and slim as the others, its fronds high over the street.
    TallPalm,
    /// A cherry tree in pink blossom.
    Blossom,
    /// A dark fir in tiers.
    Fir,
    /// A narrow dark cypress like a flame.
    Cypress,
    /// A pale-trunked gum tree with a loose, grey-green crown.
    Gum,
    /// A plane tree clipped into a box, as on the boulevards.
    Clipped,
};

/// One plant of `kind` under `parent` on its pavement's surface; `variant` picks one of a few heights and turns.
SceneObject& Plant(SceneObject& parent, PlantKind kind, Vec3 position, int variant = 0);

}  // namespace kit
