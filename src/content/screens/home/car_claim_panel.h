#pragma once

#include <memory>

class GameOverCanvasControl;
class PercentageCarClaimPanelControl;
class SceneObject;
struct CarInfo;

namespace HomeScreens {

/// The won car's panel over the result screen: the car turning on its stand between shines, the button that takes it
/// for an ad (or for free), the one that gives it up, and the one that goes on once it is taken. Hidden until the
/// result screen opens it.
PercentageCarClaimPanelControl& BuildCarClaimPanel(SceneObject& parent, GameOverCanvasControl& result,
                                                   std::shared_ptr<const CarInfo> cars);

}  // namespace HomeScreens
