#pragma once

#include "content/kit/car_builder.h"
#include "engine/scene/template.h"

/// A car of the bonus crossing: a unit on a kinematic base that its route moves, with its model, a bouncing arrow
/// over it while it waits for the player, and the indicator that cheers once it is through.
namespace content::turn_left {

/// The car's box, in metres: width, height, length.
inline constexpr float BoxWidth = 2, BoxHeight = 1.5f, BoxLength = 4.2f;

Template TurnLeftCar(kit::CarShape shape);

}  // namespace content::turn_left
