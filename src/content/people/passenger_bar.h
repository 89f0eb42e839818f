#pragma once

class ProgressBarControl;
class SceneObject;

namespace people {

/// The most passengers a level's bar has slots for.
inline constexpr int MaxPassengerSlots = 8;

/// The heads-up display's passenger bar, hung under the top of `hud` (a screen canvas or a part of one): a pill with
/// one round slot per passenger, for levels of 1 to `MaxPassengerSlots` passengers. Each slot shows a seat until its
/// passenger is picked up, and a tick once delivered.
ProgressBarControl& PassengerBar(SceneObject& hud);

}  // namespace people
