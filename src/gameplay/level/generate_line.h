#pragma once

#include <memory>
#include <vector>

#include "common/events/composite_disposable.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class LineRenderer;
class Path;
namespace Velmora::UnitsExtensions {
class GameUnit;
}
namespace Velmora::UnitFilter {
template <class TUnit>
class UnitFilter;
}

/// The guide line that shows the car's route on the road. While the car drives its path the line is trimmed so that
/// it starts under the car and runs ahead of it.
class GenerateLine : public Component {
public:
    /// Nothing when `point` is none; with `firstHalf` the line ends where the route stops.
    void GenerateSegmentedfRoad(Ref<SceneObject> point, bool firstHalf);
    void GetSeparationIndex(const SceneObject& point);
    /// Drops the first entry of `myPoints`.
    void RemovePoint();
    /// Drops the points the car has passed and starts the line under it. A line of fewer than two points is left
    /// as it is.
    void TrimBehind(Vec3 carPosition);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    Ref<LineRenderer> LR;
    Ref<Path> pathCreated;
    std::vector<Vec3> myPoints;
    /// True only for the path the car is driving.
    bool permitRoadModifying = false;
    Vec3 SeperationPoint{0};
    int seperationIndex = 0;
    std::vector<Vec3> newPos;
    float Distance0 = 0, Distance1 = 0;

    /// Raises the line off the asphalt, in route units.
    static constexpr float Lift = 0.1f;

private:
    std::shared_ptr<Velmora::UnitFilter::UnitFilter<Velmora::UnitsExtensions::GameUnit>> _mainCarFilter;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
