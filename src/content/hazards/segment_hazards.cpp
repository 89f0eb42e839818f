/*
 * Puts a segment's walkers, railway and turning decor in place from one description, leaving the
 * building to the other hazard functions.
 */
#include "content/hazards/segment_hazards.h"

#include "content/hazards/spinning_decor.h"
#include "content/hazards/trains.h"
#include "content/hazards/walkers.h"
#include "content/kit/road_pieces.h"

namespace hazards_content {

void AddHazards(SceneObject& segment, const SegmentHazards& hazards) {
    // Zero is a valid place, the segment's very start; only a negative value means no zebra.
    if (hazards.crossingWalkersAt >= 0) ZebraWalkers(segment, hazards.crossingWalkersAt);
    PavementWalkers(segment, hazards.length, hazards.sideRoads || hazards.railway);
    if (hazards.railway) RailwayCrossing(segment, hazards.length / 2);
    if (hazards.spinners) {
        using namespace kit::RoadSizes;
        // Measured from the road's centre line. On a segment 60 long the cart stands at 18 on the
        // negative x side and the sign at 30 on the other.
        const float kerb = LaneWidth + KerbWidth;
        // Out by the house fronts, where the strollers do not walk.
        PinwheelCart(segment, {-(kerb + PavementWidth - 0.7f), PavementHeight, hazards.length * 0.3f}, 90);
        TurningSign(segment, {kerb + PavementWidth - 0.9f, PavementHeight, hazards.length * 0.5f});
    }
}

}  // namespace hazards_content
