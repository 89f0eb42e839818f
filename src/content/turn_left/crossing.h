#pragma once

#include <string>
#include <vector>

#include "content/kit/car_builder.h"
#include "engine/core/math.h"
#include "engine/path/bezier_path.h"
#include "engine/scene/template.h"

/// The bonus level's crossroads: four lanes each way and side roads out of the picture, houses on every corner, the
/// waiting cars with their routes and finish areas, and the traffic lanes that run across those routes.
namespace content::turn_left {

/// The middle of the crossroads, along the main road.
inline constexpr float Middle = 45;
/// The lanes' middles, from the road's centre line.
inline constexpr float InnerLane = 1.7f, OuterLane = 5.1f;

/// One waiting car and the way it takes.
struct CarPlan {
    /// The car waits at its start, facing along it.
    BezierPath route;
    /// Along the route: where the car is safely through.
    float finishAt = 22;
    kit::CarShape shape;
};

/// One lane of traffic, from where its cars come into the picture to where they leave it.
struct LanePlan {
    std::vector<Vec3> anchors;
    /// Route units per second.
    float speed = 10;
    /// Seconds between two cars; the gaps the player waits for.
    float minInterval = 3.2f, maxInterval = 5.5f;
};

struct CrossingPlan {
    std::string name;
    /// In the order they are sent.
    std::vector<CarPlan> cars;
    std::vector<LanePlan> lanes;
};

Template Crossing(CrossingPlan plan);

/// The ways a car can turn left at the crossroads, from each arm's stop line into the arm on its left. `lane` is
/// `InnerLane` or `OuterLane`; `back` moves the waiting place back from the stop line, in metres.
BezierPath FromSouth(float lane, float back = 0);
BezierPath FromNorth(float lane, float back = 0);
BezierPath FromEast(float lane, float back = 0);
BezierPath FromWest(float lane, float back = 0);

/// Traffic across the crossroads, keeping left: along the side road towards -x or +x, along the main road towards
/// -z or +z.
LanePlan Westbound(float lane, float speed);
LanePlan Eastbound(float lane, float speed);
LanePlan Southbound(float lane, float speed);
LanePlan Northbound(float lane, float speed);

}  // namespace content::turn_left
