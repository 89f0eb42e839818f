#pragma once

namespace GameplaySkidMarks {

/// Adds the tyre marks and the decor spinners to the type registry.
void RegisterTypes();

}  // namespace GameplaySkidMarks
