#pragma once

#include <string>

#include "content/level/segments.h"
#include "content/traffic/traffic_lanes.h"
#include "engine/scene/template.h"
#include "gameplay/level/location.h"

// The description that every segment kind is made from: `MainSegments` lists one for each kind, and `MakeSegment` lays
// its road, houses, furniture, paths, point and hazards.
namespace level_content {

/// What the road does where a segment has its side roads.
enum class Junction { None, Crossing, TeeLeft, TeeRight, Roundabout };

/// What a segment's straight stretch carries.
enum class Feature {
    None,
    /// Over a river on a humped deck, two-way or (one-way) with both lanes going the car's way.
    Bridge,
    OneWayBridge,
    /// Up over a crossing road on a raised deck, with that road's traffic below.
    Flyover,
    /// Under a road that crosses overhead on its piers.
    Overpass,
    /// A third lane on the car's side; the car keeps to the inner one.
    ThreeLanes,
    /// The same, widening from two lanes: the car moves out to the new lane and back.
    Blend,
    /// Two crossroads one after the other.
    TwoCrossings,
};

struct Shape {
    PointRole role = PointRole::DropOff;
    float length = 60;
    /// The start's first stop comes early, so the level begins with a passenger in sight.
    float stopZ = -1;
    /// The start carries the street on behind the car, so that the camera never looks past the city's edge.
    float leadIn = 0;
    bool leadInCrossing = false;
    /// A zebra on the street before any junction, and walkers looping over it.
    float zebraAt = -1;
    bool walkersCross = false;
    /// A railway across the street before any junction.
    float railAt = -1;
    Junction junction = Junction::None;
    float junctionAt = 30;
    /// The route may leave by the junction's side roads, turning back along +z one street over.
    bool sideWays = false;
    traffic_content::Lanes lanes = traffic_content::Lanes::None;
    Feature feature = Feature::None;
    float featureAt = 30;
    /// A pinwheel cart and a turning sign on the plain streets.
    bool spinners = false;
    /// The water start: the harbour opens on the right of the street.
    bool quay = false;
};

/// The segment that `shape` describes, laid in `city`'s look, as a template named `name`.
Template MakeSegment(std::string name, Location city, Shape shape);
/// A segment with a junction is long enough for its ways' last stretches; one whose junction carries lanes ends
/// short enough that those lanes run on 20 m past its end.
Shape Fitted(Shape shape);

}  // namespace level_content
