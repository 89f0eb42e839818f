/*
 * Measures a path by mapping its point at time 1 back to the closest distance along it.
 */
#include "features/cheats/collectable_cheats.h"

#include "engine/path/vertex_path.h"

namespace Quorrel::Cheats {

void CollectableCheats::SpawnCoins(const PlacementSettings&) {}

float CollectableCheats::GetEndDistance(const VertexPath& path) {
    return path.ClosestDistance(path.PointAtTime(1, PathEnd::Clamp));
}

}  // namespace Quorrel::Cheats
