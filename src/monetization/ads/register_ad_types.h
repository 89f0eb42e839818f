#pragma once

/// The ad service's classes, its settings and its records, for data and the container.
namespace Ads {
void RegisterTypes();
}
