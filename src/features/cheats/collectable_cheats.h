#pragma once

#include "engine/core/math.h"
#include "engine/reflect/describe.h"
#include "engine/scene/component.h"

class VertexPath;

namespace Quorrel::Cheats {

/// Where hand-placed coins would go: `Count` coins `Interval` apart from `StartDistance` along the route, shifted by
/// `Offset`.
struct PlacementSettings {
    PlacementSettings() = default;
    PlacementSettings(int count, float interval, float startDistance, Vec3 offset)
        : Count(count), Interval(interval), StartDistance(startDistance), Offset(offset) {}

    int Count = 0;
    float Interval = 0;
    float StartDistance = 0;
    Vec3 Offset{0};
};

/// The old coin-placing cheat. Coins come from the level's own layout now, so spawning does nothing.
class CollectableCheats final : public Component {
public:
    void SpawnCoins(const PlacementSettings& placement);
    /// How far along the path its end point lies.
    static float GetEndDistance(const VertexPath& path);

    PlacementSettings settings;
};

}  // namespace Quorrel::Cheats
