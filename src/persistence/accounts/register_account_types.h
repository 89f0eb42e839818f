#pragma once

/// Adds the sign-in and cloud-save classes to the type registry, so that the start-up tasks can bind them and the
/// config collection can name their configs.
namespace Persistence {
void RegisterAccountTypes();
}
