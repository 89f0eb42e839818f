#pragma once

#include "engine/render/material.h"

/// The few materials every model of the kit is drawn with; vertex colours do the rest, so scenery merges into few
/// draws.
namespace kit::materials {

/// Lit, shadowed, flat colour.
const SharedMaterial& Plain();
/// Plain, for the ground that everything stands on: drawn after the rest, where it shows.
const SharedMaterial& Ground();
/// Markings painted on a surface: pulled towards the camera so they win against it.
const SharedMaterial& Paint();
/// Lamps and lights: their own colour in sun or shade.
const SharedMaterial& Glow();

}  // namespace kit::materials
