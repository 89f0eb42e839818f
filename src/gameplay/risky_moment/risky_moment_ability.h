#pragma once

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "framework/units/ability.h"
#include "framework/units/game_unit.h"

struct HitData;

namespace CorvaneGames::Rvq3d::RiskyMoment {

class RiskyMomentDetector;
struct RiskyMomentEvent;
namespace UI {
class RiskyMomentView;
}

/// The player car's near misses: it shows a popup for each one and counts them for the level's end. Any collision
/// stops the count; a light touch of traffic and a revive start it again from nothing.
class RiskyMomentAbility : public Dunmarrow::UnitFramework::Ability<Velmora::UnitsExtensions::GameUnit> {
public:
    int GetCountRiskyMoment() const;

    Ref<RiskyMomentDetector> riskyMomentDetector;
    Ref<UI::RiskyMomentView> riskyMomentView;

protected:
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnTriggered(const RiskyMomentEvent& moment);
    void OnHit(const HitData& hit);

    Velmora::DisposableActions::CompositeDisposable _disposable;
};

}  // namespace CorvaneGames::Rvq3d::RiskyMoment
