#pragma once

#include "services/configs/composite_parts.h"

namespace Garage {

/// A reward item's words for the player, which the reward views show under its picture.
struct Description : Velmora::Configs::String {
    BOOST_DESCRIBE_CLASS(Description, (Velmora::Configs::String), (), (), ())
};

}  // namespace Garage
