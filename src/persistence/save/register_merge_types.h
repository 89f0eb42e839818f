#pragma once

namespace Velmora::SaveProgress {

/// Adds the merger of newer progress, the migration registry with the wallet's steps and the old-folder reader to the
/// type registry.
void RegisterMergeTypes();

}  // namespace Velmora::SaveProgress
