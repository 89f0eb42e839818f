/*
 * Holds the measures of the car bodies, one function to a silhouette, each returning a new shape
 * in the paint it is given. A field left out takes the default of `CarShape`, so a change there
 * reaches the bodies that do not name it. Designated initialisers have to keep the order in which
 * the struct declares its fields. Lengthways positions grow towards the nose, and in each body the
 * roof's ends lie within the cabin's, while the heights rise from nose to belt to roof.
 */
#include "content/cars/car_bodies.h"

namespace content::cars::Bodies {

// The tail is as high as the belt, 0.92, and there is no boot run, so the body does not step down
// behind. The roof ends 0.12 short of the cabin's rear, which makes a steep tailgate.
kit::CarShape Estate(Color paint) {
    return {
        .length = 4.6f,
        .width = 1.9f,
        .beltHeight = 0.92f,
        .noseHeight = 0.7f,
        .tailHeight = 0.92f,
        .bonnetRun = 0.8f,
        .bootRun = 0.0f,
        .cabinRear = -2.2f,
        .cabinFront = 0.75f,
        .roofRear = -2.08f,
        .roofFront = 0.1f,
        .roofHeight = 1.55f,
        .frontAxle = 1.45f,
        .rearAxle = -1.45f,
        .paint = paint,
    };
}

// The fastback line comes from the rear window: the roof ends at -0.75 and the cabin at -1.95, so
// the glass falls over 1.2, more than the roof's own length of 0.8.
kit::CarShape Coupe(Color paint) {
    return {
        .length = 4.4f,
        .width = 1.9f,
        .beltHeight = 0.86f,
        .noseHeight = 0.64f,
        .tailHeight = 0.76f,
        .bonnetRun = 0.7f,
        .bootRun = 0.3f,
        .cabinRear = -1.95f,
        .cabinFront = 0.7f,
        .roofRear = -0.75f,
        .roofFront = 0.05f,
        .roofHeight = 1.34f,
        .wheelRadius = 0.37f,
        .frontAxle = 1.4f,
        .rearAxle = -1.35f,
        .paint = paint,
    };
}

kit::CarShape Sports(Color paint) {
    return {
        .length = 4.4f,
        .width = 1.95f,
        .sillHeight = 0.24f,
        .beltHeight = 0.8f,
        .noseHeight = 0.56f,
        .tailHeight = 0.72f,
        .bonnetRun = 0.7f,
        .bootRun = 0.3f,
        .cabinRear = -1.35f,
        .cabinFront = 0.35f,
        .roofRear = -0.85f,
        .roofFront = -0.25f,
        .roofHeight = 1.2f,
        .cabinInset = 0.16f,
        .wheelRadius = 0.33f,
        .wheelWidth = 0.34f,
        .frontAxle = 1.4f,
        .rearAxle = -1.35f,
        .track = 0.86f,
        .paint = paint,
    };
}

// Flatter still than `Sports`: the roof is only 0.4 long, and the windscreen runs 0.85 forward
// while the roof stands just 0.36 above the belt. The nose, at 0.45, gives the wedge.
kit::CarShape Supercar(Color paint) {
    return {
        .length = 4.5f,
        .width = 2.0f,
        .sillHeight = 0.22f,
        .beltHeight = 0.78f,
        .noseHeight = 0.45f,
        .tailHeight = 0.74f,
        .bonnetRun = 0.75f,
        .bootRun = 0.25f,
        .cabinRear = -1.2f,
        .cabinFront = 0.65f,
        .roofRear = -0.6f,
        .roofFront = -0.2f,
        .roofHeight = 1.14f,
        .cabinInset = 0.2f,
        .bevel = 0.1f,
        .wheelRadius = 0.33f,
        .wheelWidth = 0.36f,
        .frontAxle = 1.42f,
        .rearAxle = -1.38f,
        .track = 0.88f,
        .paint = paint,
    };
}

// A short cabin of 1.4 between a bonnet run of 0.6 and a boot run of 0.45. It still has a roof,
// 0.4 above the belt.
kit::CarShape Roadster(Color paint) {
    return {
        .length = 4.0f,
        .width = 1.8f,
        .beltHeight = 0.8f,
        .noseHeight = 0.6f,
        .tailHeight = 0.76f,
        .bonnetRun = 0.6f,
        .bootRun = 0.45f,
        .cabinRear = -0.95f,
        .cabinFront = 0.45f,
        .roofRear = -0.75f,
        .roofFront = -0.05f,
        .roofHeight = 1.2f,
        .cabinInset = 0.16f,
        .wheelRadius = 0.34f,
        .frontAxle = 1.3f,
        .rearAxle = -1.2f,
        .track = 0.8f,
        .paint = paint,
    };
}

// Nearly all cabin: 2.25 of a length of 2.7. The large bevel of 0.15 rounds it off, and the
// wheelbase is down to 1.7.
kit::CarShape MicroCar(Color paint) {
    return {
        .length = 2.7f,
        .width = 1.6f,
        .beltHeight = 0.9f,
        .noseHeight = 0.72f,
        .tailHeight = 0.9f,
        .bonnetRun = 0.3f,
        .bootRun = 0.0f,
        .cabinRear = -1.3f,
        .cabinFront = 0.95f,
        .roofRear = -1.12f,
        .roofFront = 0.2f,
        .roofHeight = 1.66f,
        .bevel = 0.15f,
        .wheelRadius = 0.3f,
        .wheelWidth = 0.26f,
        .frontAxle = 0.85f,
        .rearAxle = -0.85f,
        .track = 0.68f,
        .paint = paint,
    };
}

// Boxy because little slopes: the rear leans by 0.06, the cabin is inset by 0.06, and the nose is
// only 0.14 below the belt. The high sill of 0.52 goes with wheels of radius 0.48.
kit::CarShape Jeep(Color paint) {
    return {
        .length = 4.2f,
        .width = 2.0f,
        .sillHeight = 0.52f,
        .beltHeight = 1.28f,
        .noseHeight = 1.14f,
        .tailHeight = 1.28f,
        .bonnetRun = 0.28f,
        .bootRun = 0.0f,
        .cabinRear = -2.06f,
        .cabinFront = 0.5f,
        .roofRear = -2.0f,
        .roofFront = -0.05f,
        .roofHeight = 2.1f,
        .cabinInset = 0.06f,
        .bevel = 0.1f,
        .wheelRadius = 0.48f,
        .wheelWidth = 0.38f,
        .frontAxle = 1.35f,
        .rearAxle = -1.35f,
        .track = 0.9f,
        .paint = paint,
    };
}

// The sill is raised to 0.95 for wheels 1.48 across. On a wheelbase of 2.8 they leave 1.32 between
// the tyres, so a larger radius or closer axles eat into that gap.
kit::CarShape MonsterTruck(Color paint) {
    return {
        .length = 4.2f,
        .width = 2.1f,
        .sillHeight = 0.95f,
        .beltHeight = 1.62f,
        .noseHeight = 1.45f,
        .tailHeight = 1.62f,
        .bonnetRun = 0.5f,
        .bootRun = 0.0f,
        .cabinRear = -1.0f,
        .cabinFront = 0.75f,
        .roofRear = -0.95f,
        .roofFront = 0.25f,
        .roofHeight = 2.35f,
        .cabinInset = 0.1f,
        .bevel = 0.12f,
        .wheelRadius = 0.74f,
        .wheelWidth = 0.62f,
        .frontAxle = 1.4f,
        .rearAxle = -1.4f,
        .track = 1.12f,
        .paint = paint,
    };
}

// The cabin stops at -0.45, and the body behind it stays level at 1.08, as belt and tail are equal
// and there is no boot run. That flat stretch is the load bed, so moving `cabinRear` back shortens
// it.
kit::CarShape Pickup(Color paint) {
    return {
        .length = 5.0f,
        .width = 2.0f,
        .sillHeight = 0.42f,
        .beltHeight = 1.08f,
        .noseHeight = 0.94f,
        .tailHeight = 1.08f,
        .bonnetRun = 0.55f,
        .bootRun = 0.0f,
        .cabinRear = -0.45f,
        .cabinFront = 1.25f,
        .roofRear = -0.4f,
        .roofFront = 0.62f,
        .roofHeight = 1.92f,
        .cabinInset = 0.07f,
        .wheelRadius = 0.44f,
        .wheelWidth = 0.34f,
        .frontAxle = 1.6f,
        .rearAxle = -1.55f,
        .track = 0.88f,
        .paint = paint,
    };
}

// The cabin takes 4.16 of a length of 4.9 and the roof 3.47, with a rear that leans by only 0.04.
// The belt stays at 1.05, so the sides above it are 1.25 high.
kit::CarShape Minibus(Color paint) {
    return {
        .length = 4.9f,
        .width = 2.0f,
        .sillHeight = 0.34f,
        .beltHeight = 1.05f,
        .noseHeight = 0.88f,
        .tailHeight = 1.05f,
        .bonnetRun = 0.6f,
        .bootRun = 0.0f,
        .cabinRear = -2.41f,
        .cabinFront = 1.75f,
        .roofRear = -2.37f,
        .roofFront = 1.1f,
        .roofHeight = 2.3f,
        .cabinInset = 0.05f,
        .wheelRadius = 0.4f,
        .frontAxle = 1.6f,
        .rearAxle = -1.6f,
        .track = 0.86f,
        .paint = paint,
    };
}

// Both ends of the cabin are positive, 0.6 and 1.9, which puts the whole cab, 1.3 long, at the
// front. Behind it the shape is a flat deck at 1.1; no field here describes a box on it.
kit::CarShape BoxTruck(Color paint) {
    return {
        .length = 4.9f,
        .width = 2.0f,
        .sillHeight = 0.38f,
        .beltHeight = 1.1f,
        .noseHeight = 0.95f,
        .tailHeight = 1.1f,
        .bonnetRun = 0.5f,
        .bootRun = 0.0f,
        .cabinRear = 0.6f,
        .cabinFront = 1.9f,
        .roofRear = 0.65f,
        .roofFront = 1.4f,
        .roofHeight = 2.1f,
        .cabinInset = 0.05f,
        .wheelRadius = 0.42f,
        .frontAxle = 1.55f,
        .rearAxle = -1.5f,
        .track = 0.86f,
        .paint = paint,
    };
}

// Longer between the axles rather than at the ends: a wheelbase of 3.75 under a cabin of 3.15. The
// roof, at 1.46, is lower than the estate's, which makes the length show.
kit::CarShape Limousine(Color paint) {
    return {
        .length = 5.6f,
        .width = 1.95f,
        .beltHeight = 0.9f,
        .noseHeight = 0.7f,
        .tailHeight = 0.84f,
        .bonnetRun = 0.8f,
        .bootRun = 0.55f,
        .cabinRear = -1.9f,
        .cabinFront = 1.25f,
        .roofRear = -1.55f,
        .roofFront = 0.65f,
        .roofHeight = 1.46f,
        .wheelRadius = 0.39f,
        .frontAxle = 1.9f,
        .rearAxle = -1.85f,
        .track = 0.85f,
        .paint = paint,
    };
}

// The track of 0.92 is wider than the jeep's 0.9 although the body is 0.3 narrower, so the broad
// wheels stand further out from the sides.
kit::CarShape Buggy(Color paint) {
    return {
        .length = 3.4f,
        .width = 1.7f,
        .sillHeight = 0.45f,
        .beltHeight = 1.05f,
        .noseHeight = 0.8f,
        .tailHeight = 1.0f,
        .bonnetRun = 0.45f,
        .bootRun = 0.35f,
        .cabinRear = -0.95f,
        .cabinFront = 0.35f,
        .roofRear = -0.8f,
        .roofFront = -0.1f,
        .roofHeight = 1.42f,
        .cabinInset = 0.2f,
        .bevel = 0.14f,
        .wheelRadius = 0.44f,
        .wheelWidth = 0.4f,
        .frontAxle = 1.1f,
        .rearAxle = -1.05f,
        .track = 0.92f,
        .paint = paint,
    };
}

// The cabin ends at -0.05, so all of it sits in the rear half and a long front is left before the
// windscreen. Wheels 0.38 wide on a radius of 0.36 add to the stance.
kit::CarShape HotRod(Color paint) {
    return {
        .length = 4.3f,
        .width = 1.8f,
        .sillHeight = 0.34f,
        .beltHeight = 0.84f,
        .noseHeight = 0.66f,
        .tailHeight = 0.8f,
        .bonnetRun = 0.6f,
        .bootRun = 0.35f,
        .cabinRear = -1.45f,
        .cabinFront = -0.05f,
        .roofRear = -1.2f,
        .roofFront = -0.4f,
        .roofHeight = 1.36f,
        .cabinInset = 0.12f,
        .wheelRadius = 0.36f,
        .wheelWidth = 0.38f,
        .frontAxle = 1.45f,
        .rearAxle = -1.4f,
        .track = 0.86f,
        .paint = paint,
    };
}

// The one body here with open wheels. Its track of 0.92 exceeds the body's whole width of 0.9,
// where `Sports` has 0.86 on 1.95; the two settings go together, as the wheels stand beside the
// body. The bonnet run of 1.7 draws out the nose.
kit::CarShape Formula(Color paint) {
    return {
        .length = 4.6f,
        .width = 0.9f,
        .sillHeight = 0.16f,
        .beltHeight = 0.58f,
        .noseHeight = 0.42f,
        .tailHeight = 0.58f,
        .bonnetRun = 1.7f,
        .bootRun = 0.0f,
        .cabinRear = -0.95f,
        .cabinFront = -0.05f,
        .roofRear = -0.8f,
        .roofFront = -0.45f,
        .roofHeight = 0.9f,
        .cabinInset = 0.18f,
        .bevel = 0.08f,
        .wheelRadius = 0.4f,
        .wheelWidth = 0.42f,
        .frontAxle = 1.45f,
        .rearAxle = -1.5f,
        .track = 0.92f,
        .paint = paint,
        .openWheels = true,
    };
}

}  // namespace content::cars::Bodies
