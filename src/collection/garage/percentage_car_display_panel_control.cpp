/*
 * Grows the panel in, then fills the bar and counts the text up together over about a second.
 * OnDisable stops all three and puts scale, bar and text back to zero, which is where the next
 * OnEnable starts from.
 */
#include "collection/garage/percentage_car_display_panel_control.h"

#include <algorithm>
#include <cmath>

#include "collection/skins/character_skins_manager.h"
#include "engine/async/wait.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

void PercentageCarDisplayPanelControl::Inject(Injector& inject) {
    inject(_characterSkinsManager);
}

void PercentageCarDisplayPanelControl::OnEnable() {
    if (ProgressBar) ProgressBar->fillAmount = 0;
    if (UnlockCarProgressText) UnlockCarProgressText->SetText("0%");
    Tweens::Kill(Owner());
    Ref<PercentageCarDisplayPanelControl> self = this;
    Tweens::Scale(Owner(), 1.f, 0.25f).SetEase(Ease::OutBack).SetUnscaled().OnComplete([self] {
        // The panel may be destroyed or hidden while it still grows.
        if (!self || !self->Owner().ActiveInHierarchy()) return;
        const float progress = self->_characterSkinsManager->GetUnlockCarProgress();
        if (UiImage* bar = self->ProgressBar.Get())
            Tweens::Fill(
                bar, [bar] { return bar->fillAmount; }, [bar](float f) { bar->fillAmount = f; }, progress, 1)
                .SetId(FillAnimation)
                .SetUnscaled();
        // The percent is cut, not rounded: a progress of 0.379 counts to 37. The handle is kept so
        // that OnDisable can stop the count.
        self->_count = self->StartRoutine(self->IncreaseUnlockCarPercentageText(0.f, int(progress * 100), 1.f));
    });
}

void PercentageCarDisplayPanelControl::OnDisable() {
    _count.Stop();
    Tweens::Kill(FillAnimation);
    Tweens::Kill(Owner());
    Owner().SetLocalScale(0);
    if (ProgressBar) ProgressBar->fillAmount = 0;
    if (UnlockCarProgressText) UnlockCarProgressText->SetText("0%");
}

Routine PercentageCarDisplayPanelControl::IncreaseUnlockCarPercentageText(float current, int final, float time) {
    // Avoids dividing by zero; the text keeps the "0%" set in OnEnable.
    if (final <= 0) co_return;
    // For 50 percent in 1 s the step is 0.05 s, not 0.02 s. The first texts are then 3% (2.5
    // rounded up) and 8% (7.25 rounded up).
    const float step = std::max(time / float(final), 0.05f);
    float t = 0;
    float number = current;
    while (true) {
        t += step;
        co_await Seconds(step);
        if (t > 1) {
            // The approach above need not land on the target, so the exact number is written last.
            if (UnlockCarProgressText) UnlockCarProgressText->SetText(std::to_string(final) + "%");
            co_return;
        }
        number += (float(final) - number) * std::clamp(t, 0.f, 1.f);
        if (UnlockCarProgressText) UnlockCarProgressText->SetText(std::to_string(int(std::ceil(number))) + "%");
    }
}
