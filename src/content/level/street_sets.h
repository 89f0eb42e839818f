#pragma once

#include "engine/scene/template.h"
#include "gameplay/level/location.h"

class MainSegmentControl;
class SceneObject;

// What stands beside a city's segments, as sets a segment places at its building anchors. A set's row runs
// along its own z, centred on its origin, with the fronts on x = 0 facing +x: the left anchor keeps that way round,
// the right anchor turns it about.
namespace level_content {

/// Where a set leaves room for a side road, along its own z.
struct Gap {
    float from = 0, to = 0;
};

/// A row of the city's houses `length` long, in three variants (children) of mixed widths, heights and fronts, with the
/// rest of their city block behind them (the "Backyard": gardens, the next street's houses and that street), which
/// leaves `back` open besides the gap.
Template RoadsideHouses(Location city, float length, Gap gap = {}, Gap back = {});
/// The level's last stop: the row with a corner diner under a striped awning where the passenger gets out, `ahead`
/// along the row from its middle; two variants.
Template LastStopHouses(Location city, float length, float ahead, Gap gap = {}, Gap back = {});
/// A city's last level ends at its monument, in a plaza behind the row.
Template MonumentPlaza(Location city, float length, float ahead, Gap gap = {}, Gap back = {});

/// Where a segment wants no street furniture.
struct FurnitureLayout {
    float length = 60;
    /// Half the road's width between its kerbs.
    float roadHalf = 3.4f;
    /// Side roads leave the middle of the segment to the left, to the right.
    bool leftOpening = false, rightOpening = false;
    /// The point's stop line, where the waiting passenger stands on the left pavement; none when negative.
    float stopZ = -1;
};

/// The city's plants, lamps and benches along both pavements of a segment, in its two variants, registered with the
/// segment's control.
void PlaceFurniture(SceneObject& segment, MainSegmentControl& control, Location city, const FurnitureLayout& layout);

}  // namespace level_content
