/*
 * Builds the templates for the street's traffic cars and for the burst when one is hit. A car
 * begins as a shape, either straight from the kit or a kit shape altered here, and TrafficCar
 * turns it into a template with body, collision box, driving control and emoji. TrafficCars puts
 * eight of these in one list that all its callers share.
 */
#include "content/traffic/traffic_cars.h"

#include <fmt/format.h>

#include "content/kit/car_builder.h"
#include "content/kit/cars.h"
#include "content/kit/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "gameplay/feedback/target.h"
#include "gameplay/hazards/risky_car.h"
#include "gameplay/traffic/enemy_car_control.h"
#include "gameplay/traffic/enemy_car_list.h"

namespace traffic_content {
namespace {

/// Far enough to brake from the lane's speed before the bumper touches, short enough not to wait for a car across
/// the junction.
constexpr float ObstacleRay = 7;

// Softer than the player's yellow, so the cab stays the brightest thing on the road.
constexpr Color Cherry = Color::Hex(0xc94c5a), Teal = Color::Hex(0x3b8f86), Denim = Color::Hex(0x4f6f96),
                Sand = Color::Hex(0xd9b48a), Chalk = Color::Hex(0xe9e7e1), Plum = Color::Hex(0x7a6aa8),
                Moss = Color::Hex(0x6f9a5c), Graphite = Color::Hex(0x5b6068);

// Starts from the saloon, so whatever is not set here follows the saloon's own values. The cabin
// runs back to -2.15, just short of the tail at -2.3, which is half the 4.6 m length.
kit::CarShape Estate(Color paint) {
    kit::CarShape shape = kit::Cars::Saloon(paint);
    shape.name = "estate";
    shape.length = 4.6f;
    shape.tailHeight = 0.9f;
    shape.bootRun = 0.05f;
    shape.cabinRear = -2.15f;
    shape.roofRear = -2.05f;
    shape.roofHeight = 1.52f;
    shape.roof = kit::RoofProp::Rails;
    return shape;
}

// Belt and tail share the height 1.08 and the boot has no run, so the sides of the bed stay level
// to the back.
kit::CarShape PickUp(Color paint) {
    kit::CarShape shape = kit::Cars::Saloon(paint);
    shape.name = "pick-up";
    shape.length = 4.9f;
    shape.width = 1.95f;
    shape.sillHeight = 0.42f;
    shape.beltHeight = 1.08f;
    shape.noseHeight = 0.9f;
    shape.tailHeight = 1.08f;
    shape.bonnetRun = 0.35f;
    shape.bootRun = 0;
    // A short cab up front and the open bed behind it.
    shape.cabinRear = -0.35f;
    // This makes the cab 1.5 m long, from -0.35 to 1.15, and leaves 2.1 m of bed before the tail
    // at -2.45.
    shape.cabinFront = 1.15f;
    shape.roofRear = -0.3f;
    shape.roofFront = 0.65f;
    shape.roofHeight = 1.82f;
    shape.wheelRadius = 0.44f;
    shape.frontAxle = 1.55f;
    shape.rearAxle = -1.5f;
    shape.track = 0.88f;
    return shape;
}

// A hatchback made tall and upright: the cabin ends at -1.9, only 0.1 m before the tail, and the
// axles sit evenly about the middle.
kit::CarShape Jeep(Color paint) {
    kit::CarShape shape = kit::Cars::Hatchback(paint);
    shape.name = "jeep";
    shape.length = 4.0f;
    shape.width = 1.95f;
    shape.sillHeight = 0.45f;
    shape.beltHeight = 1.12f;
    shape.noseHeight = 0.98f;
    shape.tailHeight = 1.12f;
    shape.bevel = 0.08f;
    shape.cabinRear = -1.9f;
    shape.cabinFront = 0.75f;
    shape.roofRear = -1.85f;
    shape.roofFront = 0.35f;
    shape.roofHeight = 1.95f;
    shape.wheelRadius = 0.46f;
    shape.frontAxle = 1.25f;
    shape.rearAxle = -1.25f;
    shape.track = 0.86f;
    shape.roof = kit::RoofProp::Rails;
    return shape;
}

// The builder captures the shape by value, since it can run long after this call has returned.
Template TrafficCar(kit::CarShape shape) {
    std::string name = fmt::format("Traffic {}", shape.name);
    return Template(std::move(name), [shape](SceneObject& root) {
        root.SetTag("EnemyCar");
        kit::CarModel model = kit::BuildCar(root, "Model", shape);
        // The box stands a little off the road, so a wreck lands on its wheels' height rather than sinking in.
        auto& box = root.Add<Collider>();
        // Size and centre go together to put the bottom at 0.1 and the top at the roof: for the
        // estate's 1.52 the box is 1.42 tall about 0.81, so it spans 0.1 to 1.52. Change the gap
        // in both lines.
        box.SetSize({shape.width, shape.roofHeight - 0.1f, shape.length});
        box.SetCenter({0, (shape.roofHeight + 0.1f) / 2, 0});
        auto& control = root.Add<EnemyCarControl>();
        control.wheels = model.wheels;
        control.lights = {model.frontLeftLight, model.frontRightLight, model.leftLight, model.rightLight};
        // Despite the field's name, this is the length of the ray that looks for obstacles ahead.
        control.checkPlayerDistance = ObstacleRay;
        control.hitEffect = HitBurst();
        // The angry face and the horn for a cab that passed too close or touched it.
        auto& target = root.AddChild("Emoji", {0, shape.roofHeight + 1.2f, 0}).Add<Target>();
        target.needArrowIndicator = false;
        target.SetEnabled(false);
        root.Add<RiskyCar>()._emojiView = target;
    });
}

}  // namespace

std::shared_ptr<const EnemyCarList> TrafficCars() {
    // The list is built on the first call, and the language makes that happen once even with
    // several threads. It is const because every lane's spawner gets this same list, and a change
    // for one would reach them all.
    static const std::shared_ptr<const EnemyCarList> cars = [] {
        auto list = std::make_shared<EnemyCarList>();
        // The order matters: the first six are the cars of level 1, so a car moved up or down the
        // list changes when it first appears.
        list->Cars = {
            TrafficCar(kit::Cars::Saloon(Denim)),
            TrafficCar(kit::Cars::Hatchback(Cherry)),
            TrafficCar(kit::Cars::Van(Chalk)),
            TrafficCar(Estate(Moss)),
            TrafficCar(PickUp(Sand)),
            TrafficCar(Jeep(Graphite)),
            TrafficCar(kit::Cars::Hatchback(Teal)),
            TrafficCar(kit::Cars::Saloon(Plum)),
        };
        // Lane spacing hangs on this too: AddLaneAlong divides a lane's length by it, so a 200 m
        // lane gets 200 / 6 * 1.05 = 35 m between cars. It must not be zero.
        list->NormalCarNumber = 6;
        return list;
    }();
    return cars;
}

Template HitBurst() {
    return Template("Traffic hit burst", [](SceneObject& root) {
        auto& burst = root.Add<ParticleSystem>();
        // All 28 pieces leave at once; with no looping and a rate of 0 nothing follows them, and
        // the last is gone after 0.9 s.
        burst.looping = false;
        burst.burst = 28;
        burst.rate = 0;
        burst.spreadDegrees = 70;
        burst.lifetime = {0.5f, 0.9f};
        burst.speed = {3, 7};
        burst.size = {0.18f, 0.35f};
        burst.endSize = 0.3f;
        burst.gravity = {0, -9, 0};
        burst.startColor = Color::Hex(0xfdfbf5);
        // Zero alpha at the end lets the pieces fade out instead of vanishing at full strength.
        burst.endColor = Color::Hex(0xffb13b).WithAlpha(0);
    });
}

}  // namespace traffic_content
