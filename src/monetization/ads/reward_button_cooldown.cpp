/*
 * Compares the game clock with a stored end time and announces the end of the wait from the
 * clock's second tick. The tick is heard only while the component is enabled, but IsReady gives
 * the right answer at any time.
 */
#include "monetization/ads/reward_button_cooldown.h"

#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "services/time/time_manager.h"

namespace Velmora::Ads {

void RewardButtonCooldown::Inject(Injector& inject) {
    inject(_timeManager);
}

void RewardButtonCooldown::OnEnable() {
    Ref<RewardButtonCooldown> self = this;
    DisposableActions::AddTo(DisposableActions::AddListener(_timeManager->SecondTickAction(),
                                                            [self] {
                                                                if (self) self->CheckCooldownFinished();
                                                            }),
                             _disposable);
}

void RewardButtonCooldown::OnDisable() {
    _disposable.Dispose();
}

bool RewardButtonCooldown::IsReady() const {
    // The end itself counts as ready: 60 seconds started at 12:00:00 are over at 12:01:00. Before
    // the first cooldown the end is the minimum date, so the button is ready.
    return _timeManager->CurrentDateTime() >= _cooldownEndDateTime;
}

void RewardButtonCooldown::StartCooldown() {
    _cooldownEndDateTime = _timeManager->CurrentDateTime() + TimeSpan::FromSeconds(cooldownSeconds);
    _isCoolingDown = true;
}

void RewardButtonCooldown::CheckCooldownFinished() {
    if (!_isCoolingDown || !IsReady()) return;
    // Cleared before the listeners run, so a listener that calls StartCooldown keeps its new wait.
    _isCoolingDown = false;
    _cooldownFinished.Invoke();
}

}  // namespace Velmora::Ads
