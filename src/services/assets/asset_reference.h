#pragma once

#include <string>

#include "engine/reflect/describe.h"

/// A stored link to an addressable asset by its runtime key, a GUID text that the catalogue maps to a file. Loads by
/// reference are recorded under that key, apart from loads of the same asset by address.
struct AssetReference {
    std::string RuntimeKey;

    BOOST_DESCRIBE_CLASS(AssetReference, (), (RuntimeKey), (), ())
};
