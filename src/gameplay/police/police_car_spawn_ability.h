#pragma once

#include <memory>
#include <string>

#include "common/events/composite_disposable.h"
#include "common/utility/multi_pool.h"
#include "framework/units/ability.h"
#include "framework/units/game_unit.h"

class Path;
class VertexPath;
class PoliceChaseStarAbility;
class PoliceSpawnConfig;
namespace Velmora::Factory {
class IObjectCreator;
}
namespace Velmora::UnitFilter {
template <class TUnit>
class UnitFilter;
}

/// Sends a police car after the player while a chase is on: placed on the route behind the car when the chase
/// starts, placed again after each wreck, and taken back when the chase ends.
class PoliceCarSpawnAbility : public Dunmarrow::UnitFramework::Ability<Velmora::UnitsExtensions::GameUnit> {
public:
    using GameUnit = Velmora::UnitsExtensions::GameUnit;

    static constexpr const char* PoolKey = "PoliceCar";
    /// In route units behind the player.
    static constexpr float SpawnBehindDistance = 11;

    void HandleChangeActiveChase(bool active);
    void SpawnPolice();
    /// The pool's factory; null without a police car template.
    GameUnit* SpawnPoliceCar();
    /// The path and distance 11 units behind the player, on the path before when the player has just begun one.
    bool TryGetSpawnPathAndDistance(const VertexPath*& path, float& distance) const;
    void OnPoliceCarDestroyed(GameUnit* car);

    /// The police car out now, if any.
    GameUnit* CurrentPoliceCar() const { return _currentPoliceCar.Get(); }

    void Inject(Injector& inject) override;

    /// Set by the car's layout.
    std::shared_ptr<const PoliceSpawnConfig> spawnConfig;

protected:
    void Initialize() override;
    void Dispose() override;

private:
    bool HasTemplate() const;
    /// Puts the police car out of play and back in the pool.
    void ReturnCurrentCar();

    Velmora::Factory::IObjectCreator* _objectCreator = nullptr;
    // Pointers: the cars live under the level, which goes with this car's scene.
    Velmora::Utility::Pooling::MultiPool<std::string, GameUnit*> _pool;
    Ref<GameUnit> _currentPoliceCar;
    PoliceChaseStarAbility* _starAbility = nullptr;
    std::shared_ptr<Velmora::UnitFilter::UnitFilter<GameUnit>> _playerFilter;
    Velmora::DisposableActions::CompositeDisposable _disposable;
    /// The wreck subscription of the present placement only.
    Velmora::DisposableActions::CompositeDisposable _placementDisposable;
};
