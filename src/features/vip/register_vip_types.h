#pragma once

/// The VIP perks' classes, for data and the container.
namespace Vip {
void RegisterTypes();
}
