#pragma once

#include "engine/scene/template.h"

// What stands beside the first city's segments, as sets a segment places at its building anchors. A set's row runs
// along its own z, centred on its origin, with the fronts on x = 0 facing +x: the left anchor keeps that way round,
// the right anchor turns it about.
namespace level_content {

/// Where a set leaves room for a side road, along its own z.
struct Gap {
    float from = 0, to = 0;
};

/// A row of walk-ups `length` long, in three variants (children) of mixed widths, heights and fronts.
Template RoadsideHouses(float length, Gap gap = {});
/// The level's last stop: the row with a corner diner under a striped awning where the passenger gets out, `ahead`
/// along the row from its middle; two variants.
Template LastStopHouses(float length, float ahead, Gap gap = {});
/// A city's last level ends at its monument, in a plaza behind the row.
Template MonumentPlaza(float length, float ahead, Gap gap = {});

}  // namespace level_content
