#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/units/ability.h"
#include "framework/units/game_unit.h"

class UiImage;
class PoliceArrestConfig;
namespace Velmora::Configs {
class IConfigProvider;
}

/// The arrest gauge over the player's car: it fills while the police car has the player stopped close in front of
/// it, empties at half the rate otherwise, and a full gauge wrecks the car.
class PoliceArrestAbility : public Dunmarrow::UnitFramework::Ability<Velmora::UnitsExtensions::GameUnit> {
public:
    /// Of the fill rate, while the arrest conditions are not met.
    static constexpr float ArrestDecaySpeedRatio = 0.5f;

    /// One step of the gauge; `towardArrest` when the police car could arrest now.
    void TickArrest(bool towardArrest, float deltaTime);
    void CancelArrest();

    float ArrestProgress() const { return _arrestProgress; }
    bool ArrestCompleted() const { return _arrestCompleted; }

    void Inject(Injector& inject) override;

    /// A world-space rectangle that holds the gauge.
    Ref<SceneObject> _arrestProgressRoot;
    Ref<UiImage> _arrestProgressFill;
    /// From the car's position to the gauge's, in world units.
    Vec3 _offsetFromCar{0, -1.5f, 0};

protected:
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ShowGauge(bool shown);
    void SetFill(float amount);
    void CompleteArrest();

    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    const PoliceArrestConfig* _config = nullptr;
    float _arrestProgress = 0;
    bool _arrestCompleted = false;
};
