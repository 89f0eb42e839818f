#pragma once

#include "common/events/composite_disposable.h"
#include "features/cheats/cheat_tab.h"

namespace Velmora::Time {
class ITimeManager;
}

namespace Quorrel::Cheats {

/// Shows the game clock beside the device's, and shifts the game clock forward by a chosen number of seconds.
class TimeCheatTab final : public CheatTab {
public:
    std::string Name() const override { return "Time"; }
    void Initialize() override;
    void Inject(Injector& inject) override;

private:
    void SetTimeValue(float seconds);

    Velmora::Time::ITimeManager* _timeManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _disposables;
    DebugOptionPtr _real, _unshifted, _current, _time;
    std::string _realText, _unshiftedText, _currentText;
    /// Seconds that "Rewind" adds to the clock's shift.
    float _timeValue = 0;
};

}  // namespace Quorrel::Cheats
