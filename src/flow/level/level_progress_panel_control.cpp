/*
 * Shows the current city's levels as a row of coloured bars, pops the reached ones in turn and
 * later fades the panel out. The current level is turned into a bar count and a position by two
 * static functions whose level ranges must stay in step. Once the panel has been deactivated, a
 * flag makes further initialization return at once.
 */
#include "flow/level/level_progress_panel_control.h"

#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "flow/level/show_sprite.h"
#include "gameplay/level/level_progress_interfaces.h"

namespace {

// The lambdas hold a reference to the image, so it must outlive the tween; it is also passed as
// the tween's target.
Tween FadeImage(UiImage& image, float alpha, float seconds) {
    return Tweens::FadeTint(
        &image, [&image] { return image.color; }, [&image](Color color) { image.color = color; }, alpha, seconds);
}

/// Up to `scale` and back, once.
Sequence Pulse(SceneObject& bar, float scale, float half) {
    Sequence pulse = Tweens::NewSequence();
    pulse.Append(Tweens::Scale(bar, scale, half));
    pulse.Append(Tweens::Scale(bar, 1.f, half));
    pulse.SetTarget(&bar);
    return pulse;
}

}  // namespace

void LevelProgressPanelControl::Inject(Injector& inject) {
    inject(_levelProgressManager);
}

int LevelProgressPanelControl::LevelsInCity(int level) {
    if (level <= 5) return 5;
    if (level <= 12) return 7;
    if (level <= 20) return 8;
    return 10;
}

// Zero-based: level 5 gives 4, level 6 gives 0, level 20 gives 7 and level 21 gives 0 again. Level
// 0 gives -1, which the caller's range check has to catch.
int LevelProgressPanelControl::IndexInCity(int level) {
    if (level <= 5) return level - 1;
    if (level <= 12) return level - 6;
    if (level <= 20) return level - 13;
    return (level - 1) % 10;
}

void LevelProgressPanelControl::InitializeLevelProgressPanel(int currentLocationIndex) {
    if (alreadyDeactivated) return;
    int cities = int(LocationFlagsSprite.size());
    if (cities > 0) {
        // The second modulo brings negative indices into range: -1 with 4 cities becomes 3.
        int here = ((currentLocationIndex % cities) + cities) % cities;
        if (CurrentLocationFlag) ShowSprite(*CurrentLocationFlag, LocationFlagsSprite[here]);
        if (NextLocationFlag) ShowSprite(*NextLocationFlag, LocationFlagsSprite[(here + 1) % cities]);
    }
    int level = _levelProgressManager->CurrentLevel();
    int count = LevelsInCity(level);
    int current = IndexInCity(level);
    float delay = 0;
    for (int b = 0; b < int(progressBars.size()); b++) {
        if (!progressBars[b]) continue;
        UiImage& bar = *progressBars[b];
        bar.Owner().SetActive(b < count);
        if (b >= count) continue;
        if (b < current) {
            bar.color = CompletedLevelColor;
        } else if (b == current) {
            bar.color = CurrentLevelColor;
            ShowSprite(bar, CurrentPlayingLevelBarSprite);
        } else {
            bar.color = IncompleteLevelColor;
            // Levels still ahead skip the pulse and add no delay.
            continue;
        }
        Pulse(bar.Owner(), 1.2f, 0.15f).SetDelay(delay);
        delay += 0.1f;
    }
    // By now the delay has grown by 0.1 for each pulsed bar: with the third level current and no
    // bar missing, the endless pulse starts after 0.3 seconds.
    if (current >= 0 && current < int(progressBars.size()) && progressBars[current]) {
        SceneObject& bar = progressBars[current]->Owner();
        Tweens::DelayedCall(
            delay, [&bar] { Pulse(bar, 1.1f, 0.25f).SetLoops(-1); }, &bar);
    }
    Owner().SetActive(true);
}

void LevelProgressPanelControl::DeactivateLevelProgressPanel() {
    alreadyDeactivated = true;
    for (auto& bar : progressBars)
        if (bar) FadeImage(*bar, 0, 0.25f);
    if (CurrentLocationFlag) FadeImage(*CurrentLocationFlag, 0, 0.25f);
    if (NextLocationFlag) FadeImage(*NextLocationFlag, 0, 0.25f);
    if (progressBarBg) {
        // All fades last equally long, so the background's completion can switch off the whole
        // panel.
        FadeImage(*progressBarBg, 0, 0.25f).OnComplete([this] { Owner().SetActive(false); });
    } else {
        Owner().SetActive(false);
    }
}
