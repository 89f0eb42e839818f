#pragma once

#include "common/events/composite_disposable.h"
#include "framework/units/ability.h"
#include "framework/units/game_unit.h"

class IHapticFeedbackManager;

/// A buzz in the hand when the car brushes a traffic car and drives on.
class PlayerHitImpactAbility : public Dunmarrow::UnitFramework::Ability<Velmora::UnitsExtensions::GameUnit> {
public:
    void Inject(Injector& inject) override;

protected:
    void Initialize() override;
    void Dispose() override;

private:
    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
