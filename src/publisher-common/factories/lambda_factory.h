#pragma once

#include <functional>

namespace Corvane::Common::Factories {

/// Makes a `T` on demand.
template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual T Create() = 0;
};

/// Makes a `T` with a callback.
template <class T>
class LambdaFactory final : public IFactory<T> {
public:
    explicit LambdaFactory(std::function<T()> factory) : _factory(std::move(factory)) {}
    T Create() override { return _factory(); }

private:
    std::function<T()> _factory;
};

}  // namespace Corvane::Common::Factories
