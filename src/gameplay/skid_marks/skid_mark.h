#pragma once

#include <functional>

#include "engine/async/routine.h"
#include "engine/core/ref.h"
#include "gameplay/skid_marks/pool_object.h"

class LineRenderer;

namespace CorvaneGames::Rvq3d {

/// One tyre's dark line on the road, drawn point by point while the car skids; it stays a moment and fades away.
class SkidMark : public PoolObject {
public:
    void OnSpawn(Vec3 position, Quat rotation) override;
    void AddPoint(Vec3 point);
    /// The first two alpha keys of the line, each clamped to 0..1.
    void SetGradientAlpha(float alphaStart, float alphaEnd);
    /// Waits, fades out, then calls `onFinished`.
    void FadeOut(std::function<void()> onFinished);
    void MakeDisappear(std::function<void()> onDisappeared) { FadeOut(std::move(onDisappeared)); }

    /// In world space; its gradient has two alpha keys at least.
    Ref<LineRenderer> _line;

private:
    Routine Fading(std::function<void()> onFinished);
};

}  // namespace CorvaneGames::Rvq3d
