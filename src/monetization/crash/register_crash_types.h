#pragma once

/// Adds the crash-report classes to the type registry.
namespace Analytics {
void RegisterCrashTypes();
}
