#pragma once

#include <cstdint>
#include <vector>

#include "engine/reflect/describe.h"
#include "gameplay/level/location.h"
#include "services/configs/config.h"

// Stored as 32-bit integers in the level table: the values are fixed.

/// Which end of a segment the road leaves by.
enum class Direction : std::int32_t { Left = 0, Right = 1, Straight = 2, All = 3 };
BOOST_DESCRIBE_ENUM(Direction, Left, Right, Straight, All)

/// Which decoration variant of a segment is shown.
enum class Variation : std::int32_t { Variation_01 = 0, Variation_02 = 1, Both = 2 };
BOOST_DESCRIBE_ENUM(Variation, Variation_01, Variation_02, Both)

/// The side of the road traffic keeps to. The road layouts are built for `Left`; a `Right` city is shown mirrored.
enum class DriveSide : std::int32_t { Left = 0, Right = 1 };
BOOST_DESCRIBE_ENUM(DriveSide, Left, Right)

/// One segment template each; the value is the index into `LevelManager::mainSegments`.
enum class SegmentType : std::int32_t {
    Start_01_NoLRS = 0,
    Start_02_NoLRS,
    Start_03_NoLRS,
    Start_04_NoLRS_Water,
    MainSegement_01_LRS,
    MainSegment_02_LRS,
    MainSegment_03_LRS,
    MainSegement_04_LRS_4Crossing,
    MainSegement_05_LRS_4Crossing_Train,
    MainSegement_06_LRS_Zebra,
    MainSegement_07_LRS,
    MainSegement_08_LRS,
    MainSegement_09_LRS_Merge,
    MainSegement_10_Merge_Hori,
    MainSegement_11_No_LRS_3Lane,
    MainSegement_12_LRS_Circle,
    MainSegment_13_No_LRS_Bridge,
    Connecting_01_Straight_NO_LRS,
    Connecting_02_LR,
    Connecting_03_LR_1Cross,
    Connecting_04_NO_LRS_2Cross,
    Connecting_05_Blend_LR,
    Connecting_06_FlyOver_LR,
    Connecting_07_NO_LRS_Overpass,
    MainSegement_14_LRS_2WayBridge,
    MainSegement_15_LRS_3Lane,
    MainSegement_16_LRS_Circle,
    MainSegement_17_3Lane_Hori,
    MainSegement_18_EasyVar,
    MainSegement_19_3Lane_Easy,
    Initial_Segment_01,
    Initial_Segment_02,
    Initial_Segment_03,
    Initial_Segment_04_Usable,
    MainSegment_20_LRS,
    MainSegement_21,
    MainSegement_22,
    MainSegement_23,
    MainSegement_24,
    MainSegement_25,
    MainSegement_26,
    MainSegement_27,
    MainSegement_28,
    MainSegement_29,
    MainSegement_30,
    MainSegement_31,
    MainSegement_32,
    MainSegement_33,
    MainSegement_34,
    MainSegement_35,
    playeable_ads_segment_1,
};
BOOST_DESCRIBE_ENUM(SegmentType, Start_01_NoLRS, Start_02_NoLRS, Start_03_NoLRS, Start_04_NoLRS_Water,
                    MainSegement_01_LRS, MainSegment_02_LRS, MainSegment_03_LRS, MainSegement_04_LRS_4Crossing,
                    MainSegement_05_LRS_4Crossing_Train, MainSegement_06_LRS_Zebra, MainSegement_07_LRS,
                    MainSegement_08_LRS, MainSegement_09_LRS_Merge, MainSegement_10_Merge_Hori,
                    MainSegement_11_No_LRS_3Lane, MainSegement_12_LRS_Circle, MainSegment_13_No_LRS_Bridge,
                    Connecting_01_Straight_NO_LRS, Connecting_02_LR, Connecting_03_LR_1Cross,
                    Connecting_04_NO_LRS_2Cross, Connecting_05_Blend_LR, Connecting_06_FlyOver_LR,
                    Connecting_07_NO_LRS_Overpass, MainSegement_14_LRS_2WayBridge, MainSegement_15_LRS_3Lane,
                    MainSegement_16_LRS_Circle, MainSegement_17_3Lane_Hori, MainSegement_18_EasyVar,
                    MainSegement_19_3Lane_Easy, Initial_Segment_01, Initial_Segment_02, Initial_Segment_03,
                    Initial_Segment_04_Usable, MainSegment_20_LRS, MainSegement_21, MainSegement_22, MainSegement_23,
                    MainSegement_24, MainSegement_25, MainSegement_26, MainSegement_27, MainSegement_28,
                    MainSegement_29, MainSegement_30, MainSegement_31, MainSegement_32, MainSegement_33,
                    MainSegement_34, MainSegement_35, playeable_ads_segment_1)
inline constexpr int SegmentTypeCount = 51;

/// One segment of a level, in driving order.
struct SegmentInfo {
    SegmentType segmentType = SegmentType::Start_01_NoLRS;
    Direction direction = Direction::Straight;
    Variation variation = Variation::Variation_01;
};
BOOST_DESCRIBE_STRUCT(SegmentInfo, (), (segmentType, direction, variation))

/// One row of the level table.
struct LevelInfo {
    std::vector<SegmentInfo> segments;
};
BOOST_DESCRIBE_STRUCT(LevelInfo, (), (segments))

/// The level table. It holds more than 20 rows: levels past 20 cycle through rows 20 and up.
class LevelData : public Velmora::Configs::Config {
public:
    std::vector<LevelInfo> levelInfos;

    BOOST_DESCRIBE_CLASS(LevelData, (Velmora::Configs::Config), (levelInfos), (), ())
};
