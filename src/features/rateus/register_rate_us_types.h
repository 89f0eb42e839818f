#pragma once

namespace RateUs {

/// Adds the rate-us service, its config and record, its window and the native review prompt to the type registry.
void RegisterTypes();

}  // namespace RateUs
