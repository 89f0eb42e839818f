#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

/// How the screens' small pictures (icons, badges, stars) are painted in code: each pixel's colour is worked out from
/// the signed distances to its shapes, layered from the back to the front.
namespace widgets::Painting {

/// Coverage of a shape at a signed distance in pixels: soft over one pixel, so the edge is anti-aliased.
float Cover(float distance);

/// `over` laid on `under` where it covers `coverage` of the pixel.
Color Over(Color under, Color over, float coverage);

/// A `width` × `height` picture whose every pixel is `shade` of the pixel's middle, in pixels from the top left.
SharedTexture Paint(int width, int height, const std::function<Color(Vec2)>& shade);

}  // namespace widgets::Painting
