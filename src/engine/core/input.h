#pragma once

#include "engine/core/math.h"

/// The one finger and the device keys. The window or the driver reports events as they come; the engine takes them in
/// at the start of each frame, so that a frame sees one consistent state. Positions are screen pixels from the bottom
/// left, as `Screen` has them.
namespace Input {

// Reporting, from the window or the driver.
void ReportPress(Vec2 position);
void ReportMove(Vec2 position);
void ReportRelease();
void ReportBack();

/// The frame loop calls this first in every frame; it applies what was reported since.
void BeginFrame();

// Reading, for this frame.
bool IsPressed();
/// Where the finger is, or was last.
Vec2 Position();
/// The finger went down, or up, since the last frame. A tap that went down and up between two frames gives both.
bool PressedThisFrame();
bool ReleasedThisFrame();
bool BackThisFrame();
/// How far the finger moved since the last frame.
Vec2 MoveDelta();

/// Forgets the finger, as when the application loses focus: a held finger is released.
void Reset();

}  // namespace Input
