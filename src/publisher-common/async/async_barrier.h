#pragma once

#include <atomic>
#include <memory>

#include "publisher-common/async/async_awaiter.h"

namespace Corvane::Common::Async::Barriers {

/// A gate that waiting code passes once it is open. Any thread may lock and unlock it; waiters poll on the main
/// thread.
class AsyncBarrier : public Awaiters::IAwaitable<> {
public:
    bool IsLocked() const { return *_locked; }
    void Lock() { *_locked = true; }
    void Unlock() { *_locked = false; }
    /// Ends at once while unlocked, else within a polling interval of `Unlock`. It may outlive the barrier.
    Task<> Pass() const;
    Awaiters::AsyncAwaiter<> GetAwaiter() const override;

private:
    std::shared_ptr<std::atomic<bool>> _locked = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Corvane::Common::Async::Barriers
