/*
 * Writes the time left until a target date into a label, once on enabling and then at a fixed
 * real-time interval while the label can be seen. The date is parsed at each update, so a changed
 * targetDate shows at the next one.
 */
#include "features/race/challenge_countdown_controller.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/async/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "features/race/race_manager.h"

void ChallengeCountdownController::OnEnable() {
    HandleTimerUpdate();
    StartRoutine(CountdownTimer());
}

Routine ChallengeCountdownController::CountdownTimer() {
    while (true) {
        co_await RealSeconds(RefreshSeconds);
        if (Shown()) HandleTimerUpdate();
    }
}

// Multiplies the alpha of every canvas group from this object up to the root, so one fully faded
// parent is enough to skip the update.
bool ChallengeCountdownController::Shown() const {
    if (!Owner().ActiveInHierarchy()) return false;
    float alpha = 1;
    for (Ref<SceneObject> at = &Owner(); at; at = at->Parent())
        if (Ref<CanvasGroup> group = at->Get<CanvasGroup>()) alpha *= group->alpha;
    return alpha > 0.01f;
}

void ChallengeCountdownController::HandleTimerUpdate() {
    if (!timerText) return;
    if (targetDate.empty()) {
        timerText->SetText("Not started.");
        return;
    }
    DateTime target;
    Ref<RaceManager> manager = RaceManager::Instance();
    if (!manager || !DateTime::TryParse(targetDate, target)) {
        // With no race manager or an unreadable date, the empty span makes the label say "Timer
        // ended!".
        UpdateTimerUi({});
        return;
    }
    UpdateTimerUi(target - manager->Now());
}

void ChallengeCountdownController::UpdateTimerUi(TimeSpan span) {
    if (timerText) timerText->SetText(Describe(span));
}

// The largest unit above zero is chosen and its total rounded: 1 hour 40 minutes is 1.67 hours and
// gives "2 Hours Left".
std::string ChallengeCountdownController::Describe(TimeSpan span) {
    const char* unit = nullptr;
    double total = 0;
    if (span.Hours() > 0)
        unit = "Hours", total = span.TotalHours();
    else if (span.Minutes() > 0)
        unit = "Minutes", total = span.TotalMinutes();
    else if (span.Seconds() > 0)
        unit = "Seconds", total = span.TotalSeconds();
    if (!unit) return "Timer ended!";
    return fmt::format("{} {} Left", (long long)std::nearbyint(total), unit);
}

void ChallengeCountdownController::StaticTime(float remaining) {
    if (!timerText) return;
    timerText->SetText(fmt::format("{}", (long long)std::nearbyint(remaining)));
    timerText->SetText("Hours \n Left");
}
