#pragma once

#include "engine/render/texture.h"

/// The pictures the screens draw: a play sign for the ad buttons and a bill for cash. Each is drawn once, and texts
/// can show them inline as `<sprite name="play">` and `<sprite name="bill">`.
namespace widgets::Icons {

SharedTexture Play();
SharedTexture Bill();
/// Width over height of the bill's picture.
inline constexpr float BillAspect = 1.6f;

/// Makes the pictures known to texts; again after the sprites were cleared.
void Register();

}  // namespace widgets::Icons
