#pragma once

/// Adds the analytics classes to the type registry: the domain managers, the provider adapters, their configs and the
/// attribution's start-up task.
namespace Velmora::Analytics {
void RegisterAnalyticsTypes();
}
