#pragma once

namespace Velmora::SaveProgress {

/// The save service's classes, under the names that start-up lists, configs and stored files use.
void RegisterSaveTypes();

}  // namespace Velmora::SaveProgress
