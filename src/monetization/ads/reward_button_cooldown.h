#pragma once

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action.h"
#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace Velmora::Time {
class ITimeManager;
}

namespace Velmora::Ads {

/// Gives a rewarded-ad button a wait on the game clock: in the ad-free mode the button rewards without an ad and then
/// rests. Nothing of it is saved, so a restart ends the wait.
class RewardButtonCooldown final : public Component {
public:
    float cooldownSeconds = 60;

    void Inject(Injector& inject) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsReady() const;
    void StartCooldown();
    /// Once per cooldown, at the first clock second after it ended.
    DisposableActions::DisposableAction<>& CooldownFinished() { return _cooldownFinished; }

private:
    void CheckCooldownFinished();

    Time::ITimeManager* _timeManager = nullptr;
    DateTime _cooldownEndDateTime = DateTime::MinValue();
    bool _isCoolingDown = false;
    DisposableActions::CompositeDisposable _disposable;
    DisposableActions::DisposableAction<> _cooldownFinished;
};

}  // namespace Velmora::Ads
