#pragma once

/// Adds the services folder's classes to the type registry: the start-up tasks and the services the start-up list
/// names.
namespace Services {
void RegisterTypes();
}
