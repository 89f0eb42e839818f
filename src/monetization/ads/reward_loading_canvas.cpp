#include "monetization/ads/reward_loading_canvas.h"

#include "engine/core/frame_time.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace Velmora::Ads {

void RewardLoadingCanvas::OnFrame() {
    if (!ring) return;
    // The negative angle turns the ring clockwise: a frame of 0.02 seconds gives 300 * 0.02 = 6
    // degrees.
    ring->SetLocalRotation(ring->LocalRotation() * AngleAxis(-TurnSpeed * FrameTime::UnscaledDelta(), {0, 0, 1}));
}

}  // namespace Velmora::Ads
