#pragma once

/// The frame loop's side of `FrameTime`: it moves the clocks and says when a physics step is due.
namespace FrameClock {

/// A stall longer than this counts as this much scaled time, so that the game does not leap ahead.
inline constexpr double LongestFrame = 1.0 / 3;

/// Back to the start, for a new engine.
void Reset();
/// Begins a frame `seconds` after the one before.
void BeginFrame(double seconds);
/// True while scaled time owes a physics step; from then until `EndStep` the clocks are the step's.
bool BeginStep();
void EndStep();

}  // namespace FrameClock
