#include "content/level/level_table.h"

#include "gameplay/level/level_data.h"

namespace level_content {
namespace {

using enum SegmentType;

/// One level: the start, then each (drop-off, pick-up) pair, the last drop-off closing it.
LevelInfo Level(std::vector<SegmentType> afterStart) {
    LevelInfo level;
    level.segments.push_back({Start_01_NoLRS, Direction::Straight, Variation::Variation_01});
    int i = 1;
    for (SegmentType type : afterStart)
        level.segments.push_back(
            {type, Direction::Straight, i++ % 2 == 0 ? Variation::Variation_02 : Variation::Variation_01});
    return level;
}

}  // namespace

std::shared_ptr<const LevelData> LevelTable() {
    // Drop-offs: a plain street, a crossroads, a zebra, a side road to the right, a railway crossing. Pick-ups between
    // them: a plain street, a crossroads, a side road to the left.
    constexpr SegmentType Street = MainSegement_01_LRS, Cross = MainSegement_04_LRS_4Crossing,
                          Zebra = MainSegement_06_LRS_Zebra, SideRight = MainSegement_07_LRS,
                          Rail = MainSegement_05_LRS_4Crossing_Train;
    constexpr SegmentType PickStreet = Connecting_01_Straight_NO_LRS, PickCross = Connecting_02_LR,
                          PickSide = Connecting_03_LR_1Cross;
    auto table = std::make_shared<LevelData>();
    table->levelInfos = {
        // The first level has no crossroads: traffic comes from the second on, and grows.
        Level({Street, PickStreet, Zebra}),
        Level({Zebra, PickCross, Street}),
        Level({Cross, PickSide, SideRight}),
        Level({Street, PickCross, Zebra, PickStreet, Rail}),
        Level({SideRight, PickSide, Cross, PickStreet, Street}),
        Level({Zebra, PickStreet, Cross}),
        Level({Rail, PickCross, SideRight, PickSide, Zebra}),
        Level({Street, PickSide, Cross, PickCross, Street}),
        Level({SideRight, PickStreet, Zebra, PickCross, Rail}),
        Level({Cross, PickSide, Street, PickStreet, SideRight, PickCross, Zebra}),
        Level({Zebra, PickCross, Cross}),
        Level({Street, PickStreet, SideRight, PickSide, Rail}),
        Level({Cross, PickCross, Zebra, PickStreet, Street, PickSide, Cross}),
        Level({SideRight, PickSide, Cross}),
        Level({Street, PickCross, Cross, PickStreet, Zebra}),
        Level({Zebra, PickSide, SideRight, PickCross, Rail}),
        Level({Cross, PickStreet, Street, PickSide, Zebra, PickCross, SideRight}),
        Level({Street, PickCross, Cross}),
        Level({SideRight, PickStreet, Zebra, PickSide, Cross}),
        Level({Rail, PickCross, Street, PickStreet, SideRight}),
        // From here on the levels cycle through these rows.
        Level({Zebra, PickSide, Cross, PickCross, Street}),
        Level({Cross, PickStreet, SideRight, PickSide, Zebra, PickCross, Rail}),
        Level({Street, PickCross, Zebra, PickStreet, Cross}),
        Level({SideRight, PickSide, Street, PickCross, Cross, PickStreet, Zebra}),
        Level({Cross, PickStreet, Cross, PickSide, SideRight}),
    };
    return table;
}

}  // namespace level_content
