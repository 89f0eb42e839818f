#pragma once

class SceneObject;
class Template;

namespace CheatScreens {

/// The debug panel of debug builds: a small button low on the left, above the banner, opens the window of cheat tabs,
/// one category a page; the frame-time overlay rides along.
Template DebugPanelScreen();
void BuildDebugPanelScreen(SceneObject& root);

}  // namespace CheatScreens
