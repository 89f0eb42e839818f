#pragma once

namespace Startup {

/// Adds the start-up screen's, the bootstrap's and the scene loader's classes to the type registry.
void RegisterTypes();

}  // namespace Startup
