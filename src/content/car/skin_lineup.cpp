/*
 * Makes the winnable cars as plain shape data. Each body maker starts from a saloon, hatchback or
 * van of the kit and overwrites what sets its silhouette apart, so a measure it leaves out follows
 * the kit's model. The public functions pair these bodies with a paint and a name, and build their
 * shapes anew on every call.
 */
#include "content/car/skin_lineup.h"

#include "content/kit/cars.h"

namespace content::car::SkinLineup {

namespace {

using kit::CarShape;
using kit::RoofProp;

/// Low and long in the bonnet, with a short cabin set far back.
CarShape Sports(Color paint, std::string name) {
    CarShape shape = kit::Cars::Saloon(paint);
    shape.name = std::move(name);
    shape.length = 4.3f;
    shape.beltHeight = 0.72f;
    shape.noseHeight = 0.5f;
    shape.tailHeight = 0.7f;
    shape.bonnetRun = 1.3f;
    // Lengthways positions grow towards the nose. The cabin runs 1.75 from -1.2 to 0.55 and the
    // roof 0.8 from -0.9 to -0.1, which leaves 0.65 for the slope of the windscreen and 0.3 for
    // the rear window.
    shape.cabinRear = -1.2f;
    shape.cabinFront = 0.55f;
    shape.roofRear = -0.9f;
    shape.roofFront = -0.1f;
    shape.roofHeight = 1.12f;
    shape.wheelRadius = 0.36f;
    return shape;
}

/// Tall and square, with rails on the roof.
CarShape Jeep(Color paint, std::string name) {
    CarShape shape = kit::Cars::Hatchback(paint);
    shape.name = std::move(name);
    shape.length = 4.0f;
    shape.width = 1.95f;
    shape.sillHeight = 0.45f;
    shape.beltHeight = 1.15f;
    shape.noseHeight = 1.0f;
    shape.tailHeight = 1.12f;
    shape.bonnetRun = 0.4f;
    // The roof starts only 0.05 ahead of the cabin's rear, so the back stands almost upright.
    shape.cabinRear = -1.95f;
    shape.cabinFront = 0.7f;
    shape.roofRear = -1.9f;
    shape.roofFront = 0.3f;
    shape.roofHeight = 1.95f;
    shape.bevel = 0.1f;
    shape.wheelRadius = 0.46f;
    shape.frontAxle = 1.3f;
    shape.rearAxle = -1.25f;
    shape.roof = RoofProp::Rails;
    return shape;
}

/// A saloon whose roof runs on to the tail.
CarShape Estate(Color paint, std::string name) {
    CarShape shape = kit::Cars::Saloon(paint);
    shape.name = std::move(name);
    // Hardly any boot is left, and the roof ends 0.1 short of the cabin's rear. Length, axles and
    // the front of the cabin stay the saloon's.
    shape.bootRun = 0.05f;
    shape.cabinRear = -2.2f;
    shape.roofRear = -2.1f;
    shape.tailHeight = 0.9f;
    shape.roof = RoofProp::Rails;
    return shape;
}

/// A saloon stretched to seat a party.
CarShape Limousine(Color paint, std::string name) {
    CarShape shape = kit::Cars::Saloon(paint);
    shape.name = std::move(name);
    shape.length = 6.2f;
    shape.cabinRear = -2.2f;
    shape.cabinFront = 1.55f;
    shape.roofRear = -1.8f;
    shape.roofFront = 0.9f;
    // The axles move out with the longer body, to a wheelbase of 4.35; left alone, they would stay
    // where the saloon has them.
    shape.frontAxle = 2.2f;
    shape.rearAxle = -2.15f;
    return shape;
}

/// A small round town car.
CarShape Bubble(Color paint, std::string name) {
    CarShape shape = kit::Cars::Hatchback(paint);
    shape.name = std::move(name);
    shape.length = 2.9f;
    shape.bevel = 0.22f;
    shape.cabinRear = -1.4f;
    shape.cabinFront = 0.55f;
    shape.roofRear = -1.2f;
    shape.roofFront = 0.05f;
    // Drawn in to suit the short body: a wheelbase of 1.9 on a length of 2.9.
    shape.frontAxle = 0.95f;
    shape.rearAxle = -0.95f;
    return shape;
}

// Takes no paint, as white with a red trim and a siren is its only livery.
CarShape Ambulance(std::string name) {
    CarShape shape = kit::Cars::Van(kit::palette::SignWhite);
    shape.name = std::move(name);
    shape.roof = RoofProp::Siren;
    shape.trim = Color::Hex(0xd8352a);
    return shape;
}

/// A van in a sweet pastel with a sign on its roof.
CarShape IceCreamVan(std::string name) {
    CarShape shape = kit::Cars::Van(Color::Hex(0xf7b6d2));
    shape.name = std::move(name);
    shape.length = 4.4f;
    shape.roofHeight = 2.35f;
    shape.roof = RoofProp::TaxiSign;
    shape.trim = Color::Hex(0x7fd1c7);
    return shape;
}

}  // namespace

CarShape SecondCashCar() {
    CarShape shape = kit::Cars::Hatchback(Color::Hex(0x3fa7f0));
    shape.name = "hatchback-sky";
    return shape;
}

// The place in the list follows the ids, so a car put in the middle shifts all those after it.
// Bodies recur, but no name does, here or among the chest cars.
std::vector<CarShape> PercentageCars() {
    return {
        Sports(Color::Hex(0xe84a5f), "sports-red"),
        Jeep(Color::Hex(0x5b8c3a), "jeep-olive"),
        Estate(Color::Hex(0x2a9d8f), "estate-teal"),
        Bubble(Color::Hex(0xffb703), "bubble-sun"),
        Ambulance("ambulance"),
        Limousine(Color::Hex(0x22252b), "limousine-black"),
        IceCreamVan("ice-cream-van"),
        Sports(Color::Hex(0x8e44ad), "sports-violet"),
        Jeep(Color::Hex(0xf28c28), "jeep-orange"),
    };
}

// The same bodies as the unlock bar's, without the two vans, in other paints. Here too the order
// is that of the ids.
std::vector<CarShape> ChestCars() {
    return {
        Limousine(Color::Hex(0xf4f1e8), "limousine-pearl"),
        Sports(Color::Hex(0xffd166), "sports-gold"),
        Bubble(Color::Hex(0x06d6a0), "bubble-mint"),
        Jeep(Color::Hex(0xc0392b), "jeep-brick"),
        Estate(Color::Hex(0x9aa1ab), "estate-silver"),
        Sports(Color::Hex(0x118ab2), "sports-ocean"),
        Bubble(Color::Hex(0xef476f), "bubble-rose"),
        Limousine(Color::Hex(0x6d2e46), "limousine-plum"),
        Jeep(Color::Hex(0xe9c46a), "jeep-sand"),
    };
}

}  // namespace content::car::SkinLineup
