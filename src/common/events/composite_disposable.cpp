/*
 * Collects disposables and disposes them in order, using a version counter to detect changes
 * during the walk.
 */
#include "common/events/composite_disposable.h"

#include "engine/core/exceptions.h"

namespace Velmora::DisposableActions {

void CompositeDisposable::Add(std::shared_ptr<IDisposable> disposable) {
    _list.push_back(std::move(disposable));
    _version++;
}

void CompositeDisposable::Dispose() {
    const unsigned version = _version;
    for (std::size_t i = 0; i < _list.size(); i++) {
        // This copy keeps the item alive even if its `Dispose` changes the list.
        std::shared_ptr<IDisposable> item = _list[i];
        if (!item) throw NullReferenceException("An empty item was added to the group.");
        item->Dispose();
        if (_version != version)
            throw InvalidOperationException("The group was changed while its items were being disposed.");
    }
    // Skipped after a throw, so the next `Dispose` starts again at the first item.
    _list.clear();
    _version++;
}

}  // namespace Velmora::DisposableActions
