#pragma once

#include <memory>
#include <vector>

#include "common/events/disposable.h"

namespace Velmora::DisposableActions {

/// A listener's subscriptions, let go at once: `Dispose` disposes them in the order they were added and empties the
/// group, which can then be filled again. Items are not checked: one added twice is disposed twice, and an empty one
/// fails the `Dispose` that reaches it.
class CompositeDisposable final : public IGroupedDisposable, public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(std::shared_ptr<IDisposable> disposable) override;
    /// A failing item stops the walk there and keeps the group as it is. An item must not change the group while
    /// it is disposed: the walk fails at the next item.
    void Dispose() override;

    int Count() const { return int(_list.size()); }

private:
    std::vector<std::shared_ptr<IDisposable>> _list;
    /// Changes with every change of the list, so that the walk notices one made under it.
    unsigned _version = 0;
};

}  // namespace Velmora::DisposableActions
