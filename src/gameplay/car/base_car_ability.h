#pragma once

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "framework/units/ability.h"
#include "framework/units/game_unit.h"

class Rigidbody;
class CarConfig;
struct HitData;
namespace Velmora::Configs {
class IConfigProvider;
}

/// What every car of the driving levels shares: its speed along the route, whether it is accelerating, and how it
/// answers a hit (a heavy hit, a train or a pedestrian kills it and throws the body).
class BaseCarAbility : public Dunmarrow::UnitFramework::Ability<Velmora::UnitsExtensions::GameUnit> {
public:
    /// The hit response; subscribed to the unit's collision ability while active.
    virtual void HitHandle(const HitData& hit);

    void Inject(Injector& inject) override;

    /// The car's physics body.
    Ref<Rigidbody> MainRigidbody;
    /// True while accelerating.
    bool IsGasInput = false;
    /// Current speed along the route, in route units per second.
    float speed = 0;

protected:
    BaseCarAbility() = default;

    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override;

    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    const CarConfig* _carConfig = nullptr;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
