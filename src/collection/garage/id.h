#pragma once

#include "services/configs/composite_parts.h"

namespace Garage {

/// The part of a cash car's item kind that names the car: its id among the cash cars of the skin collection.
struct Id : Velmora::Configs::Int {
    BOOST_DESCRIBE_CLASS(Id, (Velmora::Configs::Int), (), (), ())
};

}  // namespace Garage
