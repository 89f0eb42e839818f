#pragma once

/// The frame loop's side of `MainThread`.
namespace MainThread {

/// Runs what was posted before this call, in order; what those actions post waits for the next frame.
void RunPosted();
/// Forgets what was posted, for a new engine.
void DropPosted();

}  // namespace MainThread
