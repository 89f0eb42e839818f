#pragma once

class SceneObject;

namespace ScreensAds {

/// The address under which the ad settings find the overlay.
inline constexpr const char* RewardLoadingCanvasAddress = "RewardLoadingCanvas";

/// The overlay of a rewarded ad that is opening: a dimmed screen with a turning ring and a word on what is coming.
void BuildRewardLoadingCanvas(SceneObject& root);

/// Makes the overlay loadable under its address.
void RegisterRewardLoadingCanvasTemplate();

}  // namespace ScreensAds
