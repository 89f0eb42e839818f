#pragma once

namespace Corvane::Common {

/// The build target. The game is built on Linux as its Android phone build.
namespace Platform {

inline constexpr bool IsEditor = false;
inline constexpr bool IsAndroid = true;
inline constexpr bool IsIos = false;

}  // namespace Platform

}  // namespace Corvane::Common
