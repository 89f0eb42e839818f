#pragma once

#include <optional>

#include "content/kit/car_builder.h"
#include "engine/render/mesh.h"

class SceneObject;

namespace content::cars {

/// What makes one car of the collection its own beyond its body: a livery and the things bolted on. Every part is
/// placed from the body's shape, so a dressing fits any body it is given.
struct Dress {
    // The livery.
    /// A roof of another colour.
    std::optional<Color> roof;
    /// Twin stripes over the bonnet, the roof and the boot.
    std::optional<Color> stripes;
    /// A band along the doors, between the wheel arches.
    std::optional<Color> band;
    /// A racing disc on each door.
    std::optional<Color> roundel;

    // Bodywork.
    /// Two more pillars along the side glass: the row of windows of a long cabin.
    bool longWindows = false;
    /// A box body behind a short cab, in this colour.
    std::optional<Color> cargo;
    /// The open bed of a pick-up behind its cabin.
    bool bed = false;
    /// A wing over the boot.
    std::optional<Color> spoiler;
    /// The wings and the suspension arms of a single-seater.
    std::optional<Color> wings;

    // On the roof.
    std::optional<Color> roofBox;
    std::optional<Color> surfboard;
    /// A flashing lamp on the cab's roof.
    std::optional<Color> beacon;
    /// A row of lamps on a bar over the windscreen.
    bool roofLights = false;
    bool luggage = false;
    bool iceCream = false;
    bool ladder = false;

    // Front, back and sides.
    bool bullBar = false;
    bool spareWheel = false;
    bool rollBar = false;
    bool snorkel = false;
    /// Chrome exhaust pipes along the sills.
    bool sidePipes = false;
    /// An engine breathing through the bonnet.
    bool blower = false;
    /// A tow arm and hook over the bed.
    bool towArm = false;
    /// A serving hatch under an awning of this colour, on the right side of the box.
    std::optional<Color> awning;
};

/// Adds the dressing to a car built with `kit::BuildCar`, on its body, as one mesh made once under `key`.
void Wear(SceneObject& body, const kit::CarShape& shape, const Dress& dress, const std::string& key);

/// The box body alone, so that a car whose box changes colour can draw it with a material of its own.
Mesh CargoBox(const kit::CarShape& shape, Color color);

}  // namespace content::cars
