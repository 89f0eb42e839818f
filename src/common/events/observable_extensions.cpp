#include "common/events/observable_extensions.h"

#include "engine/async/wait.h"

namespace Velmora::DisposableActions {

namespace {

/// Lets a subscription go when the coroutine that holds it ends, by success, cancellation or failure.
struct Unsubscribe {
    std::shared_ptr<IObserver<>> subscription;
    ~Unsubscribe() { subscription->Dispose(); }
};

}  // namespace

Task<> ObservableExtensions::AsTask(IObservable<>& observable, CancellationToken cancellationToken) {
    auto invoked = std::make_shared<bool>(false);
    Unsubscribe unsubscribe{AddListener(observable, [invoked] { *invoked = true; })};
    cancellationToken.ThrowIfCancellationRequested();
    co_await Wait(
        WaitPhase::Frame, [invoked] { return *invoked; }, cancellationToken);
}

}  // namespace Velmora::DisposableActions
