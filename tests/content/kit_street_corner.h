/*
 * Lays out a fixed street scene in the given world along z: a straight from -40 to 0, a crossroads
 * from 0 to 60 with its side road centred on z 30, and a second straight up to 120. The width of
 * the crossroads sets how far out the houses, trees, lamps and street furniture stand. Cars and
 * people are added last, and the cab's model goes back to the caller.
 */
#pragma once

#include "content/kit/car_builder.h"
#include "content/kit/cars.h"
#include "content/kit/person_builder.h"
#include "content/kit/person_clips.h"
#include "content/kit/road_pieces.h"
#include "content/kit/street_furniture.h"
#include "content/kit/walk_up.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

/// A street corner of the first city, as the tests of the kit build it: a straight with a zebra, a crossroads with
/// walk-ups on its corners, life on the pavements, a cab on the road. Gives the cab.
inline kit::CarModel BuildStreetCorner(SceneObject& world) {
    using namespace kit;
    using namespace kit::RoadSizes;
    RoadPiece before = RoadPieces::Straight(world, "Before", {.length = 40, .zebraAt = 20});
    before.root->SetPosition({0, 0, -40});
    RoadPiece crossing = RoadPieces::Crossing(world, "Crossing", {.length = 60, .lanes = 2, .armLength = 26});
    RoadPiece after = RoadPieces::Straight(world, "After", {.length = 60});
    after.root->SetPosition({0, 0, 60});

    // Three distances out from the road's middle: the edge of the asphalt, the outer edge of the
    // kerb, and the back of the pavement, where the houses begin. Multiplying them by side mirrors
    // them to the left or right.
    const float half = crossing.width / 2, kerb = half + KerbWidth, back = kerb + PavementWidth;
    const float pave = PavementHeight;
    int style = 0;
    for (float side : {-1.f, 1.f}) {
        // Each side: a row before the side road and one after it, fronts to the road.
        for (auto [from, to] : {std::pair{-40.f, 30 - half - KerbWidth - PavementWidth},
                                {30 + half + KerbWidth + PavementWidth, 120.f}}) {
            float z = from;
            while (z + 7 < to) {
                // As style rises, widths run 7.5, 8.5, 9.5, 10.5 and floors 3, 4, 5, so a pairing
                // comes back after twelve houses. The last house is cut to the space left, which
                // the loop condition keeps above 7.
                float width = std::min(7.5f + float((style * 5) % 4), to - z);
                int floors = 3 + (style * 7) % 3;
                BuildWalkUp(world, "Walk-up", {.width = width, .depth = 11, .floors = floors, .style = style},
                            {side * back, pave, z + width / 2}, side > 0 ? 90.f : -90.f);
                z += width + 0.6f;
                style++;
            }
        }
        for (float z : {-34.f, -22.f, 8.f, 50.f, 62.f, 86.f})
            StreetFurniture::Tree(world, {side * (kerb + 1.2f), pave, z}, int(z));
        for (float z : {-28.f, 14.f, 56.f, 92.f})
            StreetFurniture::Lamp(world, {side * (kerb + 0.5f), pave, z}, side > 0 ? 180.f : 0.f);
    }
    StreetFurniture::Hydrant(world, {-(kerb + 0.6f), pave, 2});
    StreetFurniture::PhoneBox(world, {kerb + 1.8f, pave, 20}, -90);
    StreetFurniture::Bench(world, {-(kerb + 2.8f), pave, -10}, 90);
    StreetFurniture::Bin(world, {kerb + 1.0f, pave, 46});
    StreetFurniture::Cone(world, {1.6f, 0, 8});

    BuildCar(world, "Parked", Cars::Van(), {-(half - 1.3f), 0, 46});
    BuildCar(world, "Parked", Cars::Hatchback(), {half - 1.2f, 0, 4}).root->SetLocalEulerAngles({0, 180, 0});
    // Half a turn sets it against the cab, which keeps its default heading in the other lane.
    BuildCar(world, "Oncoming", Cars::Saloon(), {1.7f, 0, 68}).root->SetLocalEulerAngles({0, 180, 0});

    // The seeds are the loop index, so no chance enters here. The six stand 3.2 apart from z 12 to
    // 28, in two files.
    for (int i = 0; i < 6; i++) {
        PersonModel person = BuildPerson(world, "Walker", PersonLook::FromSeed(std::uint64_t(i)),
                                         {-(kerb + 1.5f + float(i % 2)), pave, 12 + float(i) * 3.2f});
        Animator& animator = PersonClips::Animate(person);
        animator.SetBool(i == 2 ? PersonClips::Waving : PersonClips::Walking, true);
        if (i == 2) person.root->SetLocalEulerAngles({0, 120, 0});
    }
    // Someone crossing the side road on its zebra.
    PersonModel crosser = BuildPerson(world, "Crosser", PersonLook::FromSeed(11), {half + 2.6f, 0, 28});
    PersonClips::Animate(crosser).SetBool(PersonClips::Walking, true);
    return BuildCar(world, "Cab", Cars::Cab(), {-1.7f, 0, 10});
}
