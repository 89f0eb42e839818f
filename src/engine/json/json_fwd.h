#pragma once

// Names the JSON tree without its weight; include engine/json/json_value.h where the tree is used.

#include <nlohmann/json_fwd.hpp>

/// A JSON tree whose objects keep their members in the order they were written.
using JsonValue = nlohmann::ordered_json;
