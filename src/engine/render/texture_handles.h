#pragma once

#include <cstdint>
#include <functional>

/// How a texture gives its GPU copy back when it dies. The drawing device installs the releaser while it exists;
/// without one there is nothing on the GPU to free.
namespace TextureHandles {

void SetReleaser(std::function<void(std::uint32_t handle)> releaser);
/// The device that made `handle`; the releaser is told only of handles of the device that installed it.
void SetGeneration(std::uint32_t generation);

}  // namespace TextureHandles
