#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "framework/units/ability.h"
#include "framework/units/game_unit.h"

class ICharacterSkinsManager;
struct CarInfo;

namespace Gameplay::Player {

/// Dresses the car in the selected skin.
class MainCarSetterAbility : public Dunmarrow::UnitFramework::Ability<Velmora::UnitsExtensions::GameUnit> {
public:
    /// Replaces the model by the selected skin's; also called by the garage when a skin is chosen.
    void ChangeCar();

    std::shared_ptr<const CarInfo> carInfo;

    /// Where the model sits.
    Ref<SceneObject> _carRoot;

    void Inject(Injector& inject) override;

protected:
    void Initialize() override;

private:
    ICharacterSkinsManager* _characterSkinsManager = nullptr;
};

}  // namespace Gameplay::Player
