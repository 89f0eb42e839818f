#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

/// Pops its object in each time it is enabled: from `initScale` to `endScale` after `delay`, and then, with `isLoop`,
/// pulses between `endScale` and 85% of it, `loopDuration` seconds a way, until it is destroyed. Disabling leaves the
/// tweens running; the next enable starts over.
class ScaleInAnim : public Component {
public:
    float initScale = 0;
    float endScale = 1;
    /// Seconds.
    float duration = 0.3f;
    float delay = 0;
    Ease easeType = Ease::OutBack;
    bool isLoop = false;
    float loopDuration = 1;

    void OnEnable() override;
    void OnDestroy() override;

private:
    void Pulse();
};
