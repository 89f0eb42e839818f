#pragma once

#include <cstdint>

/// The frame loop's clocks, in seconds. Inside a physics step `Delta` and `Now` are the step's.
namespace FrameTime {

inline constexpr float PhysicsStep = 1.f / 60;

/// Scaled, and clamped after a stall.
float Delta();
double Now();

/// Neither scaled nor clamped: these add up to the time that really passed.
float UnscaledDelta();
double UnscaledNow();

float Scale();
void SetScale(float scale);

/// Frames begun so far.
std::int64_t Count();

}  // namespace FrameTime
