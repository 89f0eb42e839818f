#include "gameplay/level/location.h"

#include <boost/describe/enum_to_string.hpp>

std::string_view NameOf(Location location) {
    return boost::describe::enum_to_string(location, "");
}
