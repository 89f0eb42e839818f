/*
 * Forwards creation to one of three factories, picked at compile time. The editor is tested before
 * iOS and so wins if both flags are set, and Android is the fallback. Only the picked factory is
 * ever dereferenced.
 */
#pragma once

#include <memory>
#include "publisher-common/factories/lambda_factory.h"
#include "publisher-common/platform.h"

namespace Corvane::Common::Factories {

/// Makes a `T` with the factory of the build target.
template <class T>
class PlatformFactory final : public IFactory<T> {
public:
    // All three parameters have the same type, so swapped arguments still compile.
    PlatformFactory(std::shared_ptr<IFactory<T>> android, std::shared_ptr<IFactory<T>> ios,
                    std::shared_ptr<IFactory<T>> editor)
        : _android(std::move(android)), _editor(std::move(editor)), _ios(std::move(ios)) {}

    T Create() override {
        if constexpr (Platform::IsEditor) return _editor->Create();
        if constexpr (Platform::IsIos) return _ios->Create();
        return _android->Create();
    }

private:
    std::shared_ptr<IFactory<T>> _android;
    std::shared_ptr<IFactory<T>> _editor;
    std::shared_ptr<IFactory<T>> _ios;
};

}  // namespace Corvane::Common::Factories
