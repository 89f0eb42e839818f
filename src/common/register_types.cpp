#include "common/register_types.h"

#include "engine/reflect/type_registry.h"

namespace Common {

void RegisterTypes() {}

}  // namespace Common
