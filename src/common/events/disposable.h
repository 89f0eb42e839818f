#pragma once

#include <memory>

/// Something that holds on to a resource, such as a subscription, until it is disposed. Disposing twice is harmless
/// unless the class says otherwise.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// A group that disposables are handed to, so that they can all be let go at once.
class IGroupedDisposable {
public:
    virtual ~IGroupedDisposable() = default;
    virtual void Add(std::shared_ptr<IDisposable> disposable) = 0;
};
