/*
 * Shows three clock readings and lets the tester build up a number of seconds to add to the game
 * clock's shift. The readings are cached strings rewritten on each second tick, and the rows only
 * return them. Inject must come before Initialize, which asks the time manager for its times at
 * once.
 */
#include "features/cheats/time_cheat_tab.h"

#include "common/events/observable_extensions.h"
#include "engine/core/clock.h"
#include "engine/inject/injector.h"
#include "services/time/time_manager.h"

namespace Quorrel::Cheats {

using namespace Velmora::DisposableActions;

void TimeCheatTab::Inject(Injector& inject) {
    CheatTab::Inject(inject);
    inject(_timeManager);
}

void TimeCheatTab::Initialize() {
    _real = AddOption<std::string>("Real", [this] { return _realText; });
    _unshifted = AddOption<std::string>("Unshifted", [this] { return _unshiftedText; });
    _current = AddOption<std::string>("Current", [this] { return _currentText; });
    auto refresh = [this] {
        _realText = Clock::UtcNow().ToTrimmedIsoString();
        _unshiftedText = _timeManager->UnshiftedDateTime().ToTrimmedIsoString();
        _currentText = _timeManager->CurrentDateTime().ToTrimmedIsoString();
    };
    // Run once by hand so that the rows have text before the first tick.
    refresh();
    AddTo(AddListener(_timeManager->SecondTickAction(), refresh), _disposables);

    _time = AddOption<float>(
        "Time", [this] { return _timeValue; }, [this](float seconds) { _timeValue = seconds; });
    AddButton("Clear", [this] { SetTimeValue(0); });
    // The additions pile up: from 0, "Add Hour" and then "Add Minute" leave 3660.
    AddButton("Add Minute", [this] { SetTimeValue(_timeValue + 60); });
    AddButton("Add Hour", [this] { SetTimeValue(_timeValue + 3600); });
    AddButton("Add Day", [this] { SetTimeValue(_timeValue + 86400); });
    // The chosen value is kept after use, so with 60 set, two taps add 120 seconds.
    AddButton("Rewind",
              [this] { _timeManager->SetShift(_timeManager->Shift() + TimeSpan::FromSeconds(double(_timeValue))); });
    AddButton("Reset", [this] { _timeManager->Reset(); });
}

void TimeCheatTab::SetTimeValue(float seconds) {
    // Through the option, as the panel would set it, so that what it shows is the new value.
    _time->setText(fmt::format("{}", seconds));
}

}  // namespace Quorrel::Cheats
