#pragma once

#include <vector>

#include "engine/scene/template.h"

class SceneObject;

/// The railway that crosses some streets: its trains, the track and the flashing crossing signals.
namespace hazards_content {

/// The trains a crossing sends, each a locomotive with carriages in a livery of its own, tagged "EnemyTrain".
std::vector<Template> Trains();

/// A railway across a segment at `z`: rails and sleepers from one side of the town to the other, a signal post with
/// two red lamps at each kerb before it, and the spawner that sends the trains.
void RailwayCrossing(SceneObject& segment, float z);

/// How far either side of the road's middle the track runs; trains set off and vanish out of sight.
inline constexpr float TrackHalfLength = 75;

}  // namespace hazards_content
