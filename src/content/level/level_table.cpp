/*
 * Builds the table of forty levels in two passes. Level() first turns each row's steps into
 * segments, giving every step a variation by its place in the row; a second pass then stretches
 * the six-segment rows from the thirteenth on to eight by slipping a drop-off and a pick-up in
 * before the last segment. Both passes keep the variations alternating. The rows hold segment
 * types only, and MainSegments gives each type its shape, so a change to a shape there reaches
 * every row that uses it.
 */
#include "content/level/level_table.h"

#include "gameplay/level/level_data.h"

namespace level_content {
namespace {

using enum SegmentType;
using enum Direction;

// What a row writes for one segment; Level() adds the variation. A step without a direction goes
// straight on. The rows give Left or Right just to types whose shape in MainSegments sets
// sideWays, and the tee types turn only to the side the tee is on: MainSegement_07_LRS, a
// TeeRight, is used with Right or Straight, and Connecting_03_LR_1Cross, a TeeLeft, with Left or
// Straight. Keep to that when adding a row, since nothing here checks it.
struct Step {
    SegmentType type;
    Direction direction = Straight;
};

/// One level: its start, then each (drop-off, pick-up) pair, the last drop-off closing it; the variations alternate.
LevelInfo Level(std::vector<Step> steps) {
    LevelInfo level;
    // Counts the steps to pick the variation by parity: places 0, 2, 4 get Variation_01 and places
    // 1, 3, 5 get Variation_02. As a row opens with its start and then takes drop-offs and
    // pick-ups in turn, its pick-ups, the start among them, all get the first variation and its
    // drop-offs the second. A step left out or doubled would swap the variations of all that
    // follow it.
    int i = 0;
    for (Step step : steps)
        level.segments.push_back(
            {step.type, step.direction, i++ % 2 == 0 ? Variation::Variation_01 : Variation::Variation_02});
    return level;
}

}  // namespace

// Makes a new table on each call, so the caller may drop its own without touching another's. The
// pointer is to a const LevelData: the rows can be changed in here, but not by whoever receives
// them.
std::shared_ptr<const LevelData> LevelTable() {
    auto table = std::make_shared<LevelData>();
    // A row's place matters as well as its contents. The pass at the end leaves rows 0 to 11 as
    // written and picks the added segments by row number, so a row put in near the top would push
    // row 11 into the stretched ones and change the added pair in most rows after it. Within a
    // row, a start type comes first, then MainSegment or MainSegement types at the odd places and
    // Connecting types at the even ones; that matches the roles MainSegments gives them, so a type
    // in the wrong place would break the turn of drop-off and pick-up.
    table->levelInfos = {
        // The first level teaches: no traffic, nobody crossing, nothing to fail on.
        Level({{Start_02_NoLRS},
               {MainSegement_18_EasyVar},
               {Connecting_01_Straight_NO_LRS},
               {MainSegement_18_EasyVar},
               {Connecting_01_Straight_NO_LRS},
               {MainSegement_18_EasyVar}}),
        // A turn off the main road, still on quiet streets.
        Level({{Start_01_NoLRS}, {MainSegement_01_LRS, Left}, {Connecting_01_Straight_NO_LRS}, {MainSegement_29}}),
        // Traffic arrives: one crossroads with cars across it.
        Level({{Initial_Segment_04_Usable},
               {MainSegment_02_LRS},
               {Connecting_07_NO_LRS_Overpass},
               {MainSegement_18_EasyVar}}),
        Level({{Start_03_NoLRS},
               {MainSegement_04_LRS_4Crossing},
               {Connecting_02_LR, Right},
               {MainSegment_13_No_LRS_Bridge}}),
        // People on the zebras.
        Level({{Start_01_NoLRS}, {MainSegement_06_LRS_Zebra}, {Connecting_03_LR_1Cross, Left}, {MainSegement_21}}),
        Level({{Initial_Segment_01},
               {MainSegment_03_LRS, Right},
               {Connecting_05_Blend_LR},
               {MainSegement_21},
               {Connecting_01_Straight_NO_LRS},
               {MainSegement_19_3Lane_Easy}}),
        // Roundabouts.
        Level({{Start_02_NoLRS},
               {MainSegement_12_LRS_Circle},
               {Connecting_01_Straight_NO_LRS},
               {MainSegement_18_EasyVar}}),
        Level({{Start_04_NoLRS_Water}, {MainSegement_28}, {Connecting_02_LR, Left}, {MainSegement_16_LRS_Circle}}),
        Level({{Initial_Segment_02}, {MainSegement_34}, {Connecting_06_FlyOver_LR}, {MainSegement_14_LRS_2WayBridge}}),
        // Trains.
        Level({{Start_01_NoLRS},
               {MainSegement_05_LRS_4Crossing_Train},
               {Connecting_01_Straight_NO_LRS},
               {MainSegement_18_EasyVar}}),
        Level({{Initial_Segment_03}, {MainSegement_22}, {Connecting_03_LR_1Cross, Left}, {MainSegement_08_LRS}}),
        Level({{Start_02_NoLRS}, {MainSegement_27}, {Connecting_02_LR, Right}, {MainSegement_35}}),
        // From here on everything mixes, and the levels grow.
        Level({{Start_03_NoLRS},
               {MainSegement_07_LRS, Right},
               {Connecting_04_NO_LRS_2Cross},
               {MainSegement_09_LRS_Merge},
               {Connecting_03_LR_1Cross, Left},
               {MainSegement_10_Merge_Hori}}),
        Level({{Initial_Segment_01},
               {MainSegement_15_LRS_3Lane},
               {Connecting_07_NO_LRS_Overpass},
               {MainSegement_17_3Lane_Hori},
               {Connecting_02_LR},
               {MainSegment_20_LRS}}),
        Level({{Start_04_NoLRS_Water},
               {MainSegement_23},
               {Connecting_06_FlyOver_LR, Left},
               {MainSegement_24},
               {Connecting_01_Straight_NO_LRS},
               {MainSegement_25}}),
        Level({{Initial_Segment_02},
               {MainSegement_26},
               {Connecting_05_Blend_LR, Right},
               {MainSegement_29},
               {Connecting_04_NO_LRS_2Cross},
               {MainSegement_30}}),
        Level({{Start_01_NoLRS},
               {MainSegement_26},
               {Connecting_02_LR, Left},
               {MainSegement_32},
               {Connecting_03_LR_1Cross},
               {MainSegement_33}}),
        Level({{Initial_Segment_03},
               {MainSegement_09_LRS_Merge, Left},
               {Connecting_01_Straight_NO_LRS},
               {MainSegement_16_LRS_Circle, Right},
               {Connecting_07_NO_LRS_Overpass},
               {MainSegement_06_LRS_Zebra}}),
        Level({{Start_02_NoLRS},
               {MainSegment_20_LRS, Right},
               {Connecting_05_Blend_LR},
               {MainSegement_14_LRS_2WayBridge, Left},
               {Connecting_04_NO_LRS_2Cross},
               {MainSegement_22}}),
        Level({{Initial_Segment_04_Usable},
               {MainSegement_12_LRS_Circle, Left},
               {Connecting_02_LR, Right},
               {MainSegement_15_LRS_3Lane, Right},
               {Connecting_06_FlyOver_LR},
               {MainSegement_27}}),
        // Levels past twenty cycle through these rows.
        Level({{Start_03_NoLRS},
               {MainSegement_04_LRS_4Crossing, Left},
               {Connecting_01_Straight_NO_LRS},
               {MainSegement_25},
               {Connecting_03_LR_1Cross},
               {MainSegement_34}}),
        Level({{Initial_Segment_01},
               {MainSegement_05_LRS_4Crossing_Train, Right},
               {Connecting_07_NO_LRS_Overpass},
               {MainSegement_21},
               {Connecting_02_LR, Left},
               {MainSegement_29}}),
        Level({{Start_01_NoLRS},
               {MainSegement_07_LRS},
               {Connecting_04_NO_LRS_2Cross},
               {MainSegement_08_LRS, Left},
               {Connecting_05_Blend_LR},
               {MainSegement_26}}),
        Level({{Start_04_NoLRS_Water},
               {MainSegment_02_LRS, Right},
               {Connecting_06_FlyOver_LR},
               {MainSegement_30},
               {Connecting_01_Straight_NO_LRS},
               {MainSegement_35}}),
        Level({{Initial_Segment_02},
               {MainSegement_23},
               {Connecting_02_LR},
               {MainSegement_28},
               {Connecting_03_LR_1Cross, Left},
               {MainSegement_31},
               {Connecting_07_NO_LRS_Overpass},
               {MainSegement_10_Merge_Hori}}),
        Level({{Initial_Segment_03},
               {MainSegement_32},
               {Connecting_05_Blend_LR, Left},
               {MainSegement_33},
               {Connecting_01_Straight_NO_LRS},
               {MainSegement_24}}),
        Level({{Start_02_NoLRS},
               {MainSegment_03_LRS, Left},
               {Connecting_04_NO_LRS_2Cross},
               {MainSegement_17_3Lane_Hori},
               {Connecting_06_FlyOver_LR, Right},
               {MainSegment_13_No_LRS_Bridge}}),
        Level({{Initial_Segment_04_Usable},
               {MainSegement_01_LRS},
               {Connecting_02_LR, Right},
               {MainSegement_06_LRS_Zebra, Left},
               {Connecting_05_Blend_LR},
               {MainSegement_16_LRS_Circle}}),
        Level({{Start_01_NoLRS},
               {MainSegement_01_LRS, Right},
               {Connecting_07_NO_LRS_Overpass},
               {MainSegement_22},
               {Connecting_05_Blend_LR, Left},
               {MainSegement_14_LRS_2WayBridge}}),
        Level({{Start_03_NoLRS},
               {MainSegement_12_LRS_Circle, Right},
               {Connecting_01_Straight_NO_LRS},
               {MainSegement_27},
               {Connecting_02_LR, Left},
               {MainSegement_19_3Lane_Easy},
               {Connecting_04_NO_LRS_2Cross},
               {MainSegement_25}}),
        Level({{Initial_Segment_01},
               {MainSegment_20_LRS, Left},
               {Connecting_06_FlyOver_LR},
               {MainSegment_13_No_LRS_Bridge},
               {Connecting_03_LR_1Cross},
               {MainSegement_11_No_LRS_3Lane}}),
        Level({{Start_04_NoLRS_Water},
               {MainSegement_15_LRS_3Lane, Left},
               {Connecting_02_LR, Right},
               {MainSegement_21},
               {Connecting_07_NO_LRS_Overpass},
               {MainSegement_35}}),
        Level({{Initial_Segment_02},
               {MainSegement_16_LRS_Circle, Left},
               {Connecting_05_Blend_LR, Right},
               {MainSegement_24},
               {Connecting_01_Straight_NO_LRS},
               {MainSegement_30}}),
        Level({{Start_02_NoLRS},
               {MainSegement_08_LRS},
               {Connecting_04_NO_LRS_2Cross},
               {MainSegement_29},
               {Connecting_06_FlyOver_LR, Left},
               {MainSegement_30},
               {Connecting_02_LR},
               {MainSegement_23}}),
        Level({{Initial_Segment_03},
               {MainSegement_04_LRS_4Crossing, Right},
               {Connecting_03_LR_1Cross, Left},
               {MainSegement_33},
               {Connecting_07_NO_LRS_Overpass},
               {MainSegement_32}}),
        Level({{Start_01_NoLRS},
               {MainSegement_14_LRS_2WayBridge, Right},
               {Connecting_01_Straight_NO_LRS},
               {MainSegement_26},
               {Connecting_05_Blend_LR},
               {MainSegement_28}}),
        Level({{Initial_Segment_04_Usable},
               {MainSegement_05_LRS_4Crossing_Train},
               {Connecting_02_LR, Left},
               {MainSegement_10_Merge_Hori},
               {Connecting_04_NO_LRS_2Cross},
               {MainSegement_17_3Lane_Hori}}),
        Level({{Start_03_NoLRS},
               {MainSegement_06_LRS_Zebra, Right},
               {Connecting_06_FlyOver_LR},
               {MainSegement_25},
               {Connecting_03_LR_1Cross, Left},
               {MainSegment_02_LRS}}),
        Level({{Initial_Segment_01},
               {MainSegement_09_LRS_Merge, Right},
               {Connecting_01_Straight_NO_LRS},
               {MainSegement_35},
               {Connecting_02_LR},
               {MainSegement_12_LRS_Circle}}),
        Level({{Start_02_NoLRS},
               {MainSegment_03_LRS},
               {Connecting_07_NO_LRS_Overpass},
               {MainSegement_07_LRS, Right},
               {Connecting_05_Blend_LR, Left},
               {MainSegement_01_LRS},
               {Connecting_04_NO_LRS_2Cross},
               {MainSegement_33}}),
    };
    // Past the first twelve the levels run longer: the shorter ones get a calm pick-up and drop-off before their last
    // stretch.
    constexpr SegmentType CalmPickUps[] = {Connecting_01_Straight_NO_LRS, Connecting_05_Blend_LR};
    // These four are described in MainSegments without a junction, a zebra or a rail crossing,
    // which is what keeps the added stretch easy and lets it always be entered as Straight. The
    // row number picks from both lists: row 12 takes MainSegement_18_EasyVar with the straight
    // pick-up, row 13 MainSegment_13_No_LRS_Bridge with the blend, row 14
    // MainSegement_19_3Lane_Easy with the straight one again. The lengths 4 and 2 are written out
    // where the lists are indexed, so they must change along with the lists.
    constexpr SegmentType CalmDropOffs[] = {MainSegement_18_EasyVar, MainSegment_13_No_LRS_Bridge,
                                            MainSegement_19_3Lane_Easy, MainSegement_11_No_LRS_3Lane};
    // Rows count from zero, so 12 is the thirteenth level. With twelve rows or fewer the loop does
    // nothing.
    for (std::size_t row = 12; row < table->levelInfos.size(); row++) {
        std::vector<SegmentInfo>& segments = table->levelInfos[row].segments;
        // Rows already longer than six stay as written: 24, 29, 33 and 39 have eight segments.
        // After the pass every row from 12 on has eight.
        if (segments.size() > 6) continue;
        // Copied out before the insert, which may move the vector's elements. back() needs a row
        // that is not empty, and each row here has at least six steps.
        const Variation last = segments.back().variation;
        // The added pair must fit between the last pick-up and the last drop-off without two equal
        // variations meeting. A six-segment row ends 01, 02, so last is Variation_02 and other is
        // Variation_01; the drop-off goes in with 02 and the pick-up with 01, and the row then
        // ends 01, 02, 01, 02.
        const Variation other = last == Variation::Variation_01 ? Variation::Variation_02 : Variation::Variation_01;
        // A drop-off, then a pick-up, and the last drop-off as before.
        segments.insert(segments.end() - 1,
                        {{CalmDropOffs[row % 4], Straight, last}, {CalmPickUps[row % 2], Straight, other}});
    }
    return table;
}

}  // namespace level_content
