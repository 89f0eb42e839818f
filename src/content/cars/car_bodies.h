#pragma once

#include "content/kit/car_builder.h"

/// The body kinds of the player's cars, beyond the street's cab, hatchback, saloon and van: each a side view for
/// `kit::BuildCar`, named by the caller so that every car of the collection gets meshes of its own.
namespace content::cars::Bodies {

kit::CarShape Estate(Color paint);
kit::CarShape Coupe(Color paint);
kit::CarShape Sports(Color paint);
/// Long, low and wedge-shaped, the cabin far forward.
kit::CarShape Supercar(Color paint);
kit::CarShape Roadster(Color paint);
/// Short and tall, two seats.
kit::CarShape MicroCar(Color paint);
kit::CarShape Jeep(Color paint);
/// A jeep on tall wheels.
kit::CarShape MonsterTruck(Color paint);
/// The cabin at the front; the open bed behind it is a dressing.
kit::CarShape Pickup(Color paint);
kit::CarShape Minibus(Color paint);
/// A short cab at the front for a box body, which is a dressing.
kit::CarShape BoxTruck(Color paint);
kit::CarShape Limousine(Color paint);
kit::CarShape Buggy(Color paint);
kit::CarShape HotRod(Color paint);
/// A single-seater: a narrow body between open wheels.
kit::CarShape Formula(Color paint);

}  // namespace content::cars::Bodies
