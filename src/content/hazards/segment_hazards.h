#pragma once

class SceneObject;

namespace hazards_content {

/// What a road segment carries of the street's life and dangers.
struct SegmentHazards {
    float length = 60;
    /// Walkers loop over the zebra that begins here; none when negative.
    float crossingWalkersAt = -1;
    /// A railway crosses the segment's middle.
    bool railway = false;
    /// Side roads leave from the middle, so the strollers keep clear of it.
    bool sideRoads = false;
    /// A pinwheel cart and a turning sign by the houses.
    bool spinners = false;
};

/// Adds the segment's walkers, and its railway when it has one.
void AddHazards(SceneObject& segment, const SegmentHazards& hazards);

}  // namespace hazards_content
