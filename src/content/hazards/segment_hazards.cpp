#include "content/hazards/segment_hazards.h"

#include "content/hazards/trains.h"
#include "content/hazards/walkers.h"

namespace hazards_content {

void AddHazards(SceneObject& segment, const SegmentHazards& hazards) {
    if (hazards.crossingWalkersAt >= 0) ZebraWalkers(segment, hazards.crossingWalkersAt);
    PavementWalkers(segment, hazards.length, hazards.sideRoads || hazards.railway);
    if (hazards.railway) RailwayCrossing(segment, hazards.length / 2);
}

}  // namespace hazards_content
