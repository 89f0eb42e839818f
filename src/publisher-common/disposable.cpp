/*
 * Runs OnDispose at most once, under the lock, so a second thread waits for the first to finish.
 */
#include "publisher-common/disposable.h"

namespace Corvane::Common {

void Disposable::Dispose() {
    std::unique_lock lock(_lock);
    if (_disposed) return;
    // A destructor sets the flag so that a throwing OnDispose still counts. OnDispose must not
    // call Dispose or IsDisposed on this object, since the mutex is not recursive.
    struct Mark {
        bool& disposed;
        ~Mark() { disposed = true; }
    } mark{_disposed};
    OnDispose();
}

bool Disposable::IsDisposed() const {
    std::unique_lock lock(_lock);
    return _disposed;
}

const std::shared_ptr<Disposable>& Disposable::Empty() {
    static const std::shared_ptr<Disposable> empty = std::make_shared<EmptyDisposable>();
    return empty;
}

}  // namespace Corvane::Common
