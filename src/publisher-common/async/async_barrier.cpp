/*
 * Both waits capture the shared flag, not the barrier itself, so they can keep polling after it is
 * destroyed.
 */
#include "publisher-common/async/async_barrier.h"

namespace Corvane::Common::Async::Barriers {

Task<> AsyncBarrier::Pass() const {
    return Tasks::WaitWhile([locked = _locked] { return locked->load(); });
}

Awaiters::AsyncAwaiter<> AsyncBarrier::GetAwaiter() const {
    return Awaiters::AsyncAwaiter<>([locked = _locked] { return locked->load(); });
}

}  // namespace Corvane::Common::Async::Barriers
