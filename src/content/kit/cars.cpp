/*
 * Gives the measurements of each car for `BuildCar` to turn into meshes; a field left out keeps
 * the default in `CarShape`. `BuildCar` caches a body under its name and paint, and its shadow
 * under its name and roof, so two shapes with different measurements must not share a name.
 */
#include "content/kit/cars.h"

namespace kit::Cars {

CarShape Cab() {
    return {
        .name = "cab",
        .length = 4.2f,
        .cabinRear = -1.25f,
        .cabinFront = 0.75f,
        .roofRear = -0.95f,
        .roofFront = 0.1f,
        .paint = palette::CabYellow,
        .roof = RoofProp::TaxiSign,
        .checkerStripe = true,
    };
}

// With no boot run and the tail as high as the belt line, the back rises straight from the sill.
// The cabin starts at -1.72, just inside the tail at -1.75.
CarShape Hatchback(Color paint) {
    return {
        .name = "hatchback",
        .length = 3.5f,
        .width = 1.8f,
        .beltHeight = 0.92f,
        .noseHeight = 0.7f,
        .tailHeight = 0.92f,
        .bonnetRun = 0.55f,
        .bootRun = 0.0f,
        .cabinRear = -1.72f,
        .cabinFront = 0.62f,
        .roofRear = -1.58f,
        .roofFront = 0.0f,
        .roofHeight = 1.6f,
        .bevel = 0.14f,
        .wheelRadius = 0.35f,
        .frontAxle = 1.1f,
        .rearAxle = -1.1f,
        .track = 0.8f,
        .paint = paint,
    };
}

CarShape Saloon(Color paint) {
    return {
        .name = "saloon",
        .length = 4.5f,
        .width = 1.9f,
        .beltHeight = 0.9f,
        .noseHeight = 0.7f,
        .tailHeight = 0.84f,
        .bonnetRun = 0.9f,
        .bootRun = 0.55f,
        .cabinRear = -1.25f,
        .cabinFront = 0.85f,
        .roofRear = -0.85f,
        .roofFront = 0.2f,
        .roofHeight = 1.45f,
        .frontAxle = 1.42f,
        .rearAxle = -1.38f,
        .paint = paint,
        .roof = RoofProp::None,
    };
}

// Upright at the back like the hatchback. The small inset leaves the cabin 1.92 wide on a body of
// 2.0, so its sides run nearly flush.
CarShape Van(Color paint) {
    return {
        .name = "van",
        .length = 4.9f,
        .width = 2.0f,
        .sillHeight = 0.34f,
        .beltHeight = 1.1f,
        .noseHeight = 0.92f,
        .tailHeight = 1.1f,
        .bonnetRun = 0.45f,
        .bootRun = 0.0f,
        .cabinRear = -2.42f,
        .cabinFront = 1.55f,
        .roofRear = -2.4f,
        .roofFront = 1.0f,
        .roofHeight = 2.25f,
        .cabinInset = 0.04f,
        .bevel = 0.12f,
        .wheelRadius = 0.4f,
        .frontAxle = 1.6f,
        .rearAxle = -1.5f,
        .track = 0.86f,
        .paint = paint,
        .roof = RoofProp::Rails,
    };
}

}  // namespace kit::Cars
