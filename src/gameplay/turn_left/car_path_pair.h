#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Path;
class TrajectoryDrawer;
class TurnLeftCarAbility;
namespace Velmora::UnitsExtensions {
class GameUnit;
}

/// One waiting car of the bonus crossing with its own short way across, the area where it is safely through, and the
/// line that shows the way. The car waits at the start of its route, facing along it.
class CarPathPair : public Component {
public:
    /// Stands the car at the first point of the route, facing the second.
    void PlaceCar();

    void OnCreate() override;

    Ref<Path> route;
    Ref<Velmora::UnitsExtensions::GameUnit> _car;
    Ref<TurnLeftCarAbility> carAbility;
    /// Tagged "SelfCruiseArea": once in it the car drives itself on.
    Ref<SceneObject> _selfCruiseArea;
    Ref<TrajectoryDrawer> _trajectoryDrawer;
    /// 1-based, the pair's place in the layout.
    int Order = 0;
};
