/*
 * Fills a value from an asset's parsed JSON through the serializer and rethrows its JsonException
 * as an AssetException with the same text; other exceptions pass through.
 */
#include "engine/assets/asset_reader.h"

#include "engine/json/json_exception.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"

namespace AssetReader {

void Populate(const Asset& asset, void* value, const ValueShape& shape, JsonOptions options) {
    options.fileName = asset.File().string();
    try {
        JsonSerializer(std::move(options)).FromJson(asset.Root(), value, shape);
    } catch (const JsonException& error) {
        throw AssetException(error.what());
    }
}

}  // namespace AssetReader
