#pragma once

#include "engine/scene/template.h"

class SceneObject;

/// The people who walk the streets: across the zebras, where the cab can run them over, and along the pavements.
namespace hazards_content {

/// Someone crossing on a zebra, tagged "Man", with a box the car can hit.
Template CrossingWalker();
/// Someone strolling on the pavement; nothing touches them.
Template PavementWalker();

/// A row of walkers looping over the zebra that begins at `zebraZ` along a segment: out across it on its near half
/// and back on its far half, with a stretch of pavement either side so that they come in gaps.
void ZebraWalkers(SceneObject& segment, float zebraZ);
/// Strollers on both pavements of a segment `length` long, clear of the side roads when `sideRoads`.
void PavementWalkers(SceneObject& segment, float length, bool sideRoads);

}  // namespace hazards_content
