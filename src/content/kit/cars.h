#pragma once

#include "content/kit/car_builder.h"

/// The silhouettes of the street's cars, each a shape for `BuildCar`. Paint is the caller's to change.
namespace kit::Cars {

/// The starter: a yellow cab with its roof sign and a chequered band.
CarShape Cab();
CarShape Hatchback(Color paint = palette::CarPaints[0]);
CarShape Saloon(Color paint = palette::CarPaints[2]);
CarShape Van(Color paint = palette::CarPaints[4]);

}  // namespace kit::Cars
