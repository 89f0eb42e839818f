#pragma once

class Container;
class SceneObject;

namespace Quorrel::Cheats {

/// Debug builds only: binds the debug panel, every cheat tab class in the type registry, the old cheat manager (on
/// a new object under `root`, kept across scenes) and the cheat manager. In any other build it binds nothing.
void BindCheats(Container& container, SceneObject& root);

}  // namespace Quorrel::Cheats
