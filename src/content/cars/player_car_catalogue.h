#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/cars/car_dress.h"
#include "content/kit/car_builder.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

struct CarInfo;

/// The player's car collection: every car's body, livery and props, its model, and its place in the garage's groups.
namespace content::cars {

/// The cosmetic behaviour a car's model is made ready for: the parts it moves are on the model, named.
enum class Trick {
    None,
    /// "Left door" and "Right door" hinge up at a stop, "Left smoke" and "Right smoke" drift out under them, and
    /// "Exhaust flames" (with a second jet under it) bursts from the tail pipes.
    DoorsAndFlames,
    /// "Smoke left" and "Smoke right" pour from the back wheels while the car accelerates.
    WheelSmoke,
    /// The box body, "Cargo", takes another of `PartyVanPaints()` at each stop, while "Colour burst" shows.
    ChangingColour,
};

struct CarDesign {
    /// What the garage would call it.
    std::string name;
    kit::CarShape shape;
    Dress dress;
    Trick trick = Trick::None;
};

/// The groups in garage order, with the skin service's group names; a car's id is its index in its group.
struct CarGroup {
    std::string_view name;
    std::span<const CarDesign> cars;
};
std::span<const CarGroup> Groups();

/// The car's model: the kit's car in its livery and props, with a `CarPartControl` on the root naming the wheels,
/// lights and doors that the driving reads.
Template ModelOf(const CarDesign& design);

/// The materials the colour-changing box body goes through, the first being the one it is built with.
const std::vector<SharedMaterial>& PartyVanPaints();

/// Every group's models and pictures, as the car's skin setter and the screens read them.
std::shared_ptr<const CarInfo> PlayerCarSkins();

}  // namespace content::cars
