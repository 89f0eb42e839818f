#pragma once

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace kit {

/// A striped awning sloping out from a wall whose outside faces -z at z = 0, over a shop front: `wide` across,
/// centred on `x`, its top against the wall at `top`; the stripes alternate `color` and white.
void AddAwning(Mesh& mesh, float x, float wide, float top, Color color);

}  // namespace kit
