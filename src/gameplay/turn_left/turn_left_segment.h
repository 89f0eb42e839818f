#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "gameplay/level/location.h"

class CarPathPair;

/// The bonus crossing: its waiting cars with their routes, of which a share is drawn for the run and sent one after
/// the other in the layout's order. The cars stay switched off until their turn.
class TurnLeftSegment : public Component {
public:
    /// Lays the streets of `location` round the crossing the first time, then draws `carsCountPercent` of the pairs
    /// (at least one) at random and queues them in layout order.
    void Init(int carsCountPercent, Location location = Location::NewYorkCity);
    /// The next queued pair, its car switched on; false when none is left.
    bool TryGetNextCarPathPair(Ref<CarPathPair>& pair);

    void OnCreate() override;

    /// In layout order.
    std::vector<Ref<CarPathPair>> _carPathPairs;
    /// From each chosen car to the next one, for the camera to follow.
    std::vector<Vec3> CameraOffsets;
    /// From where the layout's first car waits to where the first chosen one does: the camera is set for the first.
    Vec3 FirstCarShift{0};
    int TotalCarsAmount = 0;
    /// Builds the roads and houses of a city under the crossing; the layout sets it, so that the crossing takes the
    /// look of whichever city its level is played in.
    std::function<void(SceneObject& crossing, Location city)> dressStreets;

private:
    bool _dressed = false;
    std::deque<Ref<CarPathPair>> _carPathPairsQueue;
};
