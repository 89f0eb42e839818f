#pragma once

class SceneObject;

namespace FreePassScreens {

/// The free pass window over the level's screens, hidden until shown: its title and time left, the counter of steps
/// taken, the ladder of `steps` steps in four slots, the way out, and the pop-up of a reward just given. Returns the
/// window's object, which carries its `FreePassControl`.
SceneObject& BuildFreePassWindow(SceneObject& parent, int steps);

}  // namespace FreePassScreens
