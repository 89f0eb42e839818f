#pragma once

#include <fmt/format.h>

#include <memory>

#include "engine/assets/addressables.h"
#include "engine/assets/asset.h"
#include "engine/core/demangle.h"
#include "engine/json/json_exception.h"
#include "engine/json/json_serializer.h"
#include "engine/reflect/shape_of.h"
#include "publisher-common/async/async_operation_task.h"

namespace Corvane::Common::Async::Wrappers {

/// An asset load awaited for its document read as a `T`: null when it loaded none (a template), an
/// `InvalidCastException` when the document is not a `T`.
template <class T>
class ResourceRequestTask final : public AsyncOperationTask<AssetHandle, std::shared_ptr<const T>> {
public:
    using AsyncOperationTask<AssetHandle, std::shared_ptr<const T>>::AsyncOperationTask;

protected:
    std::shared_ptr<const T> GetResult(const AssetHandle& request) const override {
        const std::shared_ptr<const Asset> asset = request.Result();
        if (!asset) return nullptr;
        auto value = std::make_shared<T>();
        try {
            JsonSerializer().FromJson(asset->Root(), value.get(), ShapeOf<T>());
        } catch (const JsonException& error) {
            throw InvalidCastException(
                fmt::format("The asset [{}] is not a {}: {}", asset->Path(), DottedTypeName(typeid(T)), error.what()));
        }
        return value;
    }
};

/// Wraps a load so that it can be awaited for a `T`.
template <class T>
ResourceRequestTask<T> ToTask(AssetHandle request) {
    return ResourceRequestTask<T>(std::move(request));
}

}  // namespace Corvane::Common::Async::Wrappers
