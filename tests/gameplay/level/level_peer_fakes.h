#pragma once

#include <vector>

class GameCanvasControl;
class PickUpPointActivity;
class VertexPath;

// What the level asked of the car, the people and the screens, as the stand-ins below record it. These stand-ins
// go once the real classes are built into the same program.
namespace level_test {

struct PeerCalls {
    std::vector<int> initialized;
    int levelOverSteps = 0;
    int armed = 0, assigned = 0, pointsSwitchedOff = 0;
    const VertexPath* path = nullptr;
    std::vector<float> pathDistances;
    float placedAt = -1, countedFrom = -1;
    int seated = 0, barsColoured = 0, resurrected = 0;
    std::vector<const PickUpPointActivity*> armedPoints;
};

inline PeerCalls calls;

}  // namespace level_test
