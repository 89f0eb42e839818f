#pragma once

// The JSON tree itself, for the .cpp files that build or walk one.

#include <nlohmann/json.hpp>

#include "engine/json/json_fwd.h"
