#pragma once

#include "engine/assets/asset.h"
#include "engine/json/json_options.h"
#include "engine/reflect/shape_of.h"

/// Reads a JSON asset into a described value, by its shape. Members the asset lacks keep their defaults; a member of
/// the wrong kind is an `AssetException` that names the file and the member.
namespace AssetReader {

void Populate(const Asset& asset, void* value, const ValueShape& shape, JsonOptions options = {});

template <class T>
void Populate(const Asset& asset, T& value, JsonOptions options = {}) {
    Populate(asset, &value, ShapeOf<T>(), std::move(options));
}

template <class T>
T Read(const Asset& asset, JsonOptions options = {}) {
    T value{};
    Populate(asset, value, std::move(options));
    return value;
}

}  // namespace AssetReader
