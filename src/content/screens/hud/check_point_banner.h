#pragma once

class SceneObject;
class CheckPointUIView;

namespace HudScreens {

/// The "CHECKPOINT" ribbon that sweeps across the screen when the car passes a check point; hidden until then.
CheckPointUIView& BuildCheckPointBanner(SceneObject& hud);

}  // namespace HudScreens
