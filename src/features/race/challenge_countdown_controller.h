#pragma once

#include <string>

#include "engine/async/routine.h"
#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Label;

/// A race's time left in its largest unit: "12 Minutes Left". It refreshes itself a few times a second while it can
/// be seen; a panel faded out around it leaves it be.
class ChallengeCountdownController final : public Component {
public:
    static constexpr float RefreshSeconds = 0.3f;

    Ref<Label> timerText;
    /// The moment counted down to, in the round-trip form; empty before a race.
    std::string targetDate;

    void OnEnable() override;
    void HandleTimerUpdate();
    void UpdateTimerUi(TimeSpan span);
    void StaticTime(float remaining);
    /// What the text says for a span: the unit comes from the span's hours, minutes and seconds parts, and the
    /// number is that unit's total, rounded half to even.
    static std::string Describe(TimeSpan span);

private:
    Routine CountdownTimer();
    /// Active, and no canvas group above it fades it out.
    bool Shown() const;
};
