#pragma once

class RateUsWindow;
class SceneObject;

namespace RateUsScreens {

/// The rate-us window over the level's screens, hidden until shown: a card that asks how the game is, five stars to
/// pick from, the button that submits the rating and the one that closes it.
RateUsWindow& BuildRateUsWindow(SceneObject& parent);

}  // namespace RateUsScreens
