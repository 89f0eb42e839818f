#pragma once

#include <memory>
#include <vector>

#include "common/events/composite_disposable.h"
#include "engine/async/routine.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class ManControl;
class CheckPointManager;
class CheckPointInGameView;
class InvestorsConfig;
namespace Velmora::Ads {
class IAdManager;
}
namespace Velmora::Factory {
class IObjectCreator;
}
namespace Velmora::Configs {
class IConfigProvider;
}
namespace Velmora::UnitsExtensions {
class GameUnit;
}
namespace Velmora::UnitFilter {
template <class TUnit>
class UnitFilter;
}

/// A point along the road where the car picks passengers up or sets them down. It owns the zones the car drives into
/// (indicator, "Waving", "SlowDown", "Stop", in that order along the road), places its waiting passengers, counts
/// the boardings and lets the car go, and at a drop-off sends the riders out one by one. An unarmed drop-off point is
/// a check point the car passes through.
class PickUpPointActivity : public Component {
public:
    /// Armed points have stop zones.
    void SetCornerPathPoint(bool armed);
    /// Arms the point as a full stop.
    void EnableCheckpointVisual();
    /// Places the waiting passenger (and perhaps an investor) at an armed, active pick-up point.
    void AssignMan();
    /// The car entered a drop-off point's indicator.
    void OnReached();
    /// The car stands at the stop line.
    void EnableManWalking();
    void activateManWeaving(bool wave);
    void IndicatorVanishAnimation();
    /// Off on resume: the point goes, its check point banner stays in the world.
    void SetActive(bool active);
    void OnPickUpBusinessman();
    void OnSkipBusinessman();
    /// True while the point is armed as a stop.
    bool IsCorner() const;
    /// The passengers waiting here: the common one, then the investor.
    const std::vector<Ref<ManControl>>& Mans() const { return _mans; }

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// The floating marker; its collider carries the tag "PickUpIndicator".
    Ref<SceneObject> PickUpIndicator;
    /// The marking on the road.
    Ref<SceneObject> PointBase;
    /// The segment's index, set when the segment arms its points.
    int ID = 0;
    /// At a pick-up point the waiting passenger's template.
    Template Man;
    /// At a drop-off, the first riding passenger.
    Ref<ManControl> DroppingMan;
    Ref<SceneObject> ManStandingPoint;
    bool isPickUpPoint = true;
    /// Where delivered passengers walk to.
    Ref<SceneObject> dropOffPosition;
    /// Set by the segment for its way out.
    bool UseRightSideDoor = false, useCustomAppreciationPosition = false;
    bool manSpawned = false;

    // The template's children; filled from their names ("SlowDown", "Stop", "Checkpoint") when empty.
    Ref<SceneObject> _slowDown, _stop;
    /// Shown instead of the indicator while an armed drop-off point waits.
    Ref<SceneObject> _redIndicator;
    Ref<CheckPointInGameView> _checkPointInGame;

private:
    Velmora::UnitsExtensions::GameUnit* PlayerCar() const;
    void HandlePickUp();
    /// Rolls for an investor beside the common passenger, when the car has had none on this level and an ad is ready.
    void TryPlaceInvestor();
    Routine DropOffPassengers();

    /// Shared by every point for the investor roll; made by the first point, seeded from the clock.
    static inline std::unique_ptr<RandomGenerator> random;

    Velmora::Ads::IAdManager* _adManager = nullptr;
    Velmora::Factory::IObjectCreator* _objectCreator = nullptr;
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;

    /// The common passenger, then the investor.
    std::vector<Ref<ManControl>> _mans;
    Ref<ManControl> _commonMan, _businessman;
    Ref<CheckPointManager> _checkPointManager;
    const InvestorsConfig* _investorsConfig = nullptr;
    Velmora::DisposableActions::CompositeDisposable _manPickUpDisposable;
    int _currentPickUpCount = 0;
    std::shared_ptr<Velmora::UnitFilter::UnitFilter<Velmora::UnitsExtensions::GameUnit>> _mainCarFilter;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
