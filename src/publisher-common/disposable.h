#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace Corvane::Common {

/// Something that frees what it holds once, however many threads ask.
class Disposable {
public:
    virtual ~Disposable() = default;

    /// Runs `OnDispose` the first time only; the object counts as disposed even when that fails.
    virtual void Dispose();
    bool IsDisposed() const;

    /// One shared object whose `Dispose` does nothing.
    static const std::shared_ptr<Disposable>& Empty();

protected:
    virtual void OnDispose() = 0;

private:
    mutable std::mutex _lock;
    bool _disposed = false;
};

/// The shared no-op disposable: every one equals every other.
class EmptyDisposable final : public Disposable {
public:
    void Dispose() override {}
    std::string ToString() const { return "EmptyDisposable { }"; }
    bool operator==(const EmptyDisposable&) const { return true; }

protected:
    void OnDispose() override {}
};

}  // namespace Corvane::Common
