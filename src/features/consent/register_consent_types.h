#pragma once

namespace Consent {

void RegisterTypes();

}  // namespace Consent
