/*
 * Picks which of the layout's cars take part in a crossing and hands them out one at a time. Init
 * draws the pairs at random, puts them back in layout order and derives from that order the queue,
 * the camera steps and the shift of the first car. Chosen cars are held still by a deactivator
 * until TryGetNextCarPathPair releases them.
 */
#include "gameplay/turn_left/turn_left_segment.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/path/path.h"
#include "engine/scene/scene_object.h"
#include "framework/units/game_unit.h"
#include "gameplay/car/car_part_control.h"
#include "gameplay/turn_left/car_path_pair.h"
#include "gameplay/turn_left/trajectory_drawer.h"
#include "gameplay/turn_left/turn_left_car_ability.h"

namespace {

void SetFrontLights(const CarPathPair& pair, bool on) {
    if (!pair._car) return;
    // Read from the model itself: the car's abilities are not gathered before its first turn.
    if (auto model = pair._car->Owner().GetInChildren<Gameplay::Player::CarPartControl>(Inactive::Include))
        model->SetFrontLightActive(on);
}

}  // namespace

// All pairs start hidden; Init later shows just the chosen ones.
void TurnLeftSegment::OnCreate() {
    for (const Ref<CarPathPair>& pair : _carPathPairs)
        if (pair) pair->Owner().SetActive(false);
}

void TurnLeftSegment::Init(int carsCountPercent, Location location) {
    // The streets are dressed only once, even if Init runs again to draw other cars.
    if (dressStreets && !_dressed) {
        _dressed = true;
        dressStreets(Owner(), location);
    }
    const int count = int(_carPathPairs.size());
    _carPathPairsQueue.clear();
    CameraOffsets.clear();
    if (count == 0) {
        TotalCarsAmount = 0;
        return;
    }
    // The share spans from one car to all: 0 percent of five pairs gives 1, 25 percent gives 0.25
    // * 4 + 1 = 2, and 100 percent gives 5. Values outside 0 to 100 are clamped.
    const float p = std::clamp(float(carsCountPercent) / 100.f, 0.f, 1.f);
    // Halves go to the even neighbour: half of six pairs is four cars, half of four is two.
    TotalCarsAmount = std::clamp(int(std::nearbyint(p * float(count - 1) + 1)), 1, count);

    for (int i = 0; i < count; i++)
        if (const Ref<CarPathPair>& pair = _carPathPairs[std::size_t(i)]) {
            // The position in the layout, counted from 1, by which the random picks are sorted
            // below.
            pair->Order = i + 1;
            pair->Owner().SetActive(false);
        }

    std::vector<Ref<CarPathPair>> chosen;
    while (int(chosen.size()) < TotalCarsAmount) {
        const Ref<CarPathPair>& pair = _carPathPairs[std::size_t(Random().Range(0, count))];
        // Empty entries and pairs already picked are drawn again, so no car takes part twice.
        if (!pair || std::ranges::find(chosen, pair) != chosen.end()) continue;
        pair->Owner().SetActive(true);
        if (pair->carAbility && pair->_selfCruiseArea)
            pair->carAbility->SetSelfCruiseAreaId(pair->_selfCruiseArea->GetInstanceID());
        chosen.push_back(pair);
    }
    // Picks come in random order, say 5, 2, 4, and must become 2, 4, 5 before the first car, the
    // queue and the camera steps are taken from them.
    std::ranges::sort(chosen, [](const Ref<CarPathPair>& a, const Ref<CarPathPair>& b) { return a->Order < b->Order; });
    SetFrontLights(*chosen.front(), true);
    // Zero when the layout's first pair is itself among the chosen.
    if (const Ref<CarPathPair>& first = _carPathPairs.front(); first && first->route && chosen.front()->route)
        FirstCarShift = chosen.front()->route->FirstAnchorInWorld() - first->route->FirstAnchorInWorld();

    for (std::size_t i = 0; i < chosen.size(); i++) {
        CarPathPair& pair = *chosen[i];
        // Only the first car's trajectory is shown at the start.
        if (pair._trajectoryDrawer) pair._trajectoryDrawer->Owner().SetActive(i == 0);
        // Registered under this segment's object, and it must be removed with the same one for the
        // car to be released.
        if (pair._car) pair._car->AddDeactivator(Owner());
        _carPathPairsQueue.push_back(chosen[i]);
        // Each step runs from the previous car to this one: cars at x = 0, 4 and 10 give steps of
        // 4 and 6. The first car adds none.
        if (i > 0 && pair._car && chosen[i - 1]->_car)
            CameraOffsets.push_back(pair._car->Owner().Position() - chosen[i - 1]->_car->Owner().Position());
    }
}

// Takes the pair out of the queue for good and frees its car to move. Entries that are null by now
// are skipped, and false means no car is left.
bool TurnLeftSegment::TryGetNextCarPathPair(Ref<CarPathPair>& pair) {
    while (!_carPathPairsQueue.empty()) {
        pair = _carPathPairsQueue.front();
        _carPathPairsQueue.pop_front();
        if (!pair) continue;
        if (pair->_car) pair->_car->RemoveDeactivator(Owner());
        return true;
    }
    return false;
}
