#pragma once

#include "engine/scene/component.h"

namespace Velmora::YieldInstructions {

/// The one scene object on which the routines of every launcher run; they end with it.
class YieldInstructionsContext final : public Component {};

}  // namespace Velmora::YieldInstructions
