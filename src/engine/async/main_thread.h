#pragma once

#include <functional>

namespace MainThread {

bool IsCurrent();
/// Runs `action` at the start of the next frame. May be called from any thread.
void Post(std::function<void()> action);

}  // namespace MainThread
