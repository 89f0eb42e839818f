#pragma once

#include <memory>

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action.h"
#include "framework/units/ability.h"
#include "framework/units/game_unit.h"

struct HitData;
namespace Velmora::UnitFilter {
template <class TUnit>
class UnitFilter;
}

/// The wanted level of the player's car: a light touch of a traffic car with a passenger aboard starts a police chase,
/// and each further one adds a star, up to five.
class PoliceChaseStarAbility : public Dunmarrow::UnitFramework::Ability<Velmora::UnitsExtensions::GameUnit> {
public:
    static constexpr int MaxStars = 5;

    bool IsChaseActive() const { return _isChaseActive; }
    int CurrentStars() const { return _currentStars; }

    /// No chase, no stars; both events fire. At set-up, at each level start and after a revive.
    void ResetChase();
    /// One chase step: start the chase, or add a star. Nothing without a passenger aboard.
    void OnPlayerLightCollision();
    /// Listens to the car's hits: a light traffic hit is a chase step.
    void HandleHit(const HitData& hit);
    /// A chase step as if a traffic car had been touched.
    void StartChaseForCheats();

    Velmora::DisposableActions::DisposableAction<bool> ChangeActiveChase;
    Velmora::DisposableActions::DisposableAction<int> ChangeChaseStar;

protected:
    void Initialize() override;
    void Dispose() override;

private:
    void SubscribeToHits(Velmora::UnitsExtensions::GameUnit& player);

    bool _subscribed = false;
    bool _isChaseActive = false;
    int _currentStars = 0;
    std::shared_ptr<Velmora::UnitFilter::UnitFilter<Velmora::UnitsExtensions::GameUnit>> _playerFilter;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
