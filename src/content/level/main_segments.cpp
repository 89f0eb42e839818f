// The segment kinds of every city, each described by its shape.
#include "content/level/segments.h"

#include <fmt/format.h>

#include "content/level/segment_shape.h"
#include "gameplay/level/level_data.h"

namespace level_content {

// Makes the templates for one city, indexed by SegmentType, so the level table can name a type and
// the level builder can look it up. Each type belongs to one of three groups, and its helper sets
// the role: startWith for the starts, dropWith for the drop-offs, pickWith for the pick-ups
// between. Where a shape gives a length, its zebra, rail, junction and feature positions all lie
// below it, and where it has both a junction and a feature, the junction comes first, as in
// MainSegement_14_LRS_2WayBridge with 28 and 78 out of 140.
std::vector<Template> MainSegments(Location city) {
    // Sized up front because set writes by index and in no particular order. A type that gets no
    // set call would keep an empty, default-made Template, so a new SegmentType needs its own call
    // here before a level row uses it.
    std::vector<Template> segments(static_cast<std::size_t>(SegmentTypeCount));
    // Stores under the type's number and puts the same number in the name, so the segment in slot
    // 5 is called "Segment 5". Setting a type twice keeps the later shape.
    auto set = [&](SegmentType type, Shape shape) {
        segments[std::size_t(type)] = MakeSegment(fmt::format("Segment {}", int(type)), city, shape);
    };
    using enum SegmentType;
    using L = traffic_content::Lanes;
    // A complete start shape, used as it is for Initial_Segment_04_Usable. It spells out the role,
    // stop and lead-in that startWith fills in for the other starts, so a change to those values
    // belongs in both places.
    const Shape start{
        .role = PointRole::ArmedPickUp, .length = 60, .stopZ = StartStopZ, .leadIn = 60, .spinners = true};
    // Takes its own copy of the shape and overwrites the role and the stop whatever the caller
    // wrote, so all starts arm their pick-up and stop at the same StartStopZ. Unlike the other two
    // helpers it does not pass the shape through Fitted; the lengths and positions written for a
    // start go to MakeSegment unchanged.
    auto startWith = [&](Shape shape) {
        shape.role = PointRole::ArmedPickUp;
        shape.stopZ = StartStopZ;
        // Zero counts as not given, so a start cannot ask for no lead-in at all. A length other
        // than 60 would be kept, though no start below sets one.
        if (shape.leadIn == 0) shape.leadIn = 60;
        return shape;
    };
    set(Start_01_NoLRS, startWith({.zebraAt = 52}));
    set(Start_02_NoLRS, startWith({.spinners = true}));
    set(Start_03_NoLRS, startWith({.leadInCrossing = true}));
    set(Start_04_NoLRS_Water, startWith({.quay = true}));
    set(Initial_Segment_01, startWith({.length = 70, .zebraAt = 48, .walkersCross = false, .spinners = true}));
    set(Initial_Segment_02, startWith({.length = 60, .leadInCrossing = true, .spinners = true}));
    set(Initial_Segment_03, startWith({.length = 70, .zebraAt = 56}));
    set(Initial_Segment_04_Usable, start);

    // Every drop-off passes through here. The role is set before Fitted is called, so Fitted works
    // on a shape that already knows it is a drop-off. Many of the shapes below give no length or
    // no junctionAt and leave those at what Shape and Fitted provide; a change to either therefore
    // reaches all of them at once.
    auto dropWith = [&](Shape shape) {
        shape.role = PointRole::DropOff;
        return Fitted(shape);
    };
    // Junctions the route may leave by.
    set(MainSegement_01_LRS,
        dropWith({.zebraAt = 12, .junction = Junction::Crossing, .junctionAt = 32, .sideWays = true}));
    set(MainSegment_02_LRS, dropWith({.junction = Junction::Crossing, .sideWays = true, .lanes = L::Crossing}));
    set(MainSegment_03_LRS,
        dropWith(
            {.zebraAt = 14, .walkersCross = true, .junction = Junction::Crossing, .junctionAt = 36, .sideWays = true}));
    set(MainSegement_04_LRS_4Crossing,
        dropWith({.junction = Junction::Crossing, .junctionAt = 34, .sideWays = true, .lanes = L::Crossing}));
    set(MainSegement_05_LRS_4Crossing_Train,
        dropWith({.railAt = 16, .junction = Junction::Crossing, .junctionAt = 46, .sideWays = true}));
    set(MainSegement_06_LRS_Zebra,
        dropWith(
            {.zebraAt = 14, .walkersCross = true, .junction = Junction::Crossing, .junctionAt = 38, .sideWays = true}));
    set(MainSegement_07_LRS, dropWith({.junction = Junction::TeeRight, .sideWays = true, .lanes = L::JunctionRight}));
    set(MainSegement_08_LRS, dropWith({.junction = Junction::TeeLeft, .sideWays = true, .lanes = L::JunctionLeft}));
    set(MainSegement_09_LRS_Merge,
        dropWith({.junction = Junction::Crossing, .junctionAt = 34, .sideWays = true, .lanes = L::JunctionLeft}));
    set(MainSegement_12_LRS_Circle, dropWith({.junction = Junction::Roundabout, .junctionAt = 36, .sideWays = true}));
    set(MainSegement_16_LRS_Circle,
        dropWith({.length = 100, .zebraAt = 12, .junction = Junction::Roundabout, .junctionAt = 40, .sideWays = true}));
    set(MainSegement_14_LRS_2WayBridge, dropWith({.length = 140,
                                                  .junction = Junction::Crossing,
                                                  .junctionAt = 28,
                                                  .sideWays = true,
                                                  .feature = Feature::Bridge,
                                                  .featureAt = 78}));
    set(MainSegement_15_LRS_3Lane, dropWith({.length = 110,
                                             .junction = Junction::Crossing,
                                             .junctionAt = 28,
                                             .sideWays = true,
                                             .feature = Feature::ThreeLanes,
                                             .featureAt = 60}));
    set(MainSegment_20_LRS,
        dropWith({.junction = Junction::Crossing, .junctionAt = 30, .sideWays = true, .lanes = L::JunctionRight}));
    // Straight through.
    set(MainSegement_10_Merge_Hori, dropWith({.junction = Junction::TeeRight, .lanes = L::JunctionRight}));
    set(MainSegement_11_No_LRS_3Lane, dropWith({.length = 80, .feature = Feature::ThreeLanes, .featureAt = 30}));
    set(MainSegment_13_No_LRS_Bridge, dropWith({.length = 110, .feature = Feature::OneWayBridge, .featureAt = 45}));
    set(MainSegement_17_3Lane_Hori,
        dropWith({.length = 90, .feature = Feature::TwoCrossings, .featureAt = 24, .spinners = false}));
    set(MainSegement_18_EasyVar, dropWith({.length = 72, .spinners = true}));
    set(MainSegement_19_3Lane_Easy, dropWith({.length = 80, .feature = Feature::Blend, .featureAt = 30}));
    // Mixes of their own.
    set(MainSegement_21, dropWith({.length = 70, .zebraAt = 20, .walkersCross = true}));
    set(MainSegement_22, dropWith({.length = 80, .railAt = 34}));
    set(MainSegement_23,
        dropWith({.length = 90, .zebraAt = 76, .walkersCross = true, .feature = Feature::ThreeLanes, .featureAt = 30}));
    set(MainSegement_24, dropWith({.junction = Junction::Crossing, .junctionAt = 30, .lanes = L::JunctionRight}));
    set(MainSegement_25, dropWith({.length = 130, .feature = Feature::Flyover, .featureAt = 60}));
    set(MainSegement_26, dropWith({.length = 90, .feature = Feature::Overpass, .featureAt = 36}));
    set(MainSegement_27, dropWith({.length = 90, .zebraAt = 12, .walkersCross = true, .railAt = 40}));
    set(MainSegement_28, dropWith({.junction = Junction::Roundabout, .junctionAt = 34}));
    set(MainSegement_29, dropWith({.length = 110, .feature = Feature::Bridge, .featureAt = 50}));
    set(MainSegement_30, dropWith({.length = 90, .zebraAt = 16, .feature = Feature::ThreeLanes, .featureAt = 50}));
    set(MainSegement_31, dropWith({.junction = Junction::TeeLeft, .junctionAt = 26, .lanes = L::JunctionLeft}));
    set(MainSegement_32, dropWith({.length = 100, .feature = Feature::TwoCrossings, .featureAt = 30}));
    set(MainSegement_33,
        dropWith({.length = 90, .zebraAt = 14, .walkersCross = true, .feature = Feature::Overpass, .featureAt = 44}));
    set(MainSegement_34,
        dropWith({.zebraAt = 12, .walkersCross = true, .junction = Junction::Roundabout, .junctionAt = 40}));
    set(MainSegement_35, dropWith({.length = 130, .railAt = 20, .feature = Feature::Flyover, .featureAt = 74}));

    // Pick-ups between the drop-offs.
    auto pickWith = [&](Shape shape) {
        // Unarmed, where the starts are armed: this is the one difference in role between a
        // pick-up along the way and the one that opens a level. These types stand at the even
        // places of a level row after the first, each between two drop-offs.
        shape.role = PointRole::UnarmedPickUp;
        return Fitted(shape);
    };
    set(Connecting_01_Straight_NO_LRS, pickWith({.length = 60, .spinners = true}));
    set(Connecting_02_LR, pickWith({.junction = Junction::Crossing, .sideWays = true, .lanes = L::Crossing}));
    set(Connecting_03_LR_1Cross, pickWith({.junction = Junction::TeeLeft, .sideWays = true, .lanes = L::JunctionLeft}));
    set(Connecting_04_NO_LRS_2Cross, pickWith({.length = 100, .feature = Feature::TwoCrossings, .featureAt = 30}));
    set(Connecting_05_Blend_LR, pickWith({.length = 110,
                                          .junction = Junction::Crossing,
                                          .junctionAt = 26,
                                          .sideWays = true,
                                          .feature = Feature::Blend,
                                          .featureAt = 60}));
    set(Connecting_06_FlyOver_LR, pickWith({.length = 150,
                                            .junction = Junction::Crossing,
                                            .junctionAt = 26,
                                            .sideWays = true,
                                            .feature = Feature::Flyover,
                                            .featureAt = 90}));
    set(Connecting_07_NO_LRS_Overpass, pickWith({.length = 80, .feature = Feature::Overpass, .featureAt = 34}));
    // The closing segment is not among these; BuildLevel gets it from ClosingSegment and keeps it
    // in a list of its own.
    return segments;
}

}  // namespace level_content
