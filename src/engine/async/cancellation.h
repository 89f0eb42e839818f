#pragma once

#include <functional>
#include <memory>

namespace detail {
struct CancellationState;
}

/// Tells work that its result is no longer wanted. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool CanBeCanceled() const { return _state != nullptr; }
    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    /// Runs `callback` on cancellation; at once if that is past. Returns a ticket for `Unregister`.
    int Register(std::function<void()> callback) const;
    void Unregister(int ticket) const;

private:
    friend class CancellationTokenSource;

    std::shared_ptr<detail::CancellationState> _state;
};

/// Hands out a token and cancels it. Copies share the token.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    const CancellationToken& Token() const { return _token; }
    void Cancel() const;
    void CancelAfter(float realSeconds) const;

private:
    CancellationToken _token;
};
