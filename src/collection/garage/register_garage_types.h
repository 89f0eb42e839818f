#pragma once

namespace Garage {

/// The garage's classes: its service, rewards and receivers, the car items and the garage screen's controls.
void RegisterTypes();

}  // namespace Garage
