#pragma once

// The contract of an object with a lifetime (constructed, initialized, disposed, destroyed) and of those who listen to
// one. Interfaces derive virtually, so that a class reaching one through several paths holds it once.

namespace Dunmarrow::LifetimeManagement {

/// What the framework's lists key an object by: its engine instance id (or, for a pool, its template's).
class IEngineObject {
public:
    virtual ~IEngineObject() = default;
    virtual int GetInstanceID() const = 0;
};

/// An object that reports its lifetime to the hub. Constructed is never cleared; initialized lasts until disposed.
class ILifetime : public virtual IEngineObject {
public:
    virtual bool IsLifetimeConstructed() const = 0;
    virtual bool IsLifetimeInitialized() const = 0;
};

/// The steps a pool drives on the objects it hands out.
class ILifetimePoolable {
public:
    virtual ~ILifetimePoolable() = default;
    virtual void ForceConstruct() = 0;
    virtual void Pick() = 0;
    virtual void Release() = 0;
};

/// Hears the events of single instances it was registered for. A lifetime object that implements it for a lifetime
/// type drops out of that type's observer lists by its own disposed report.
template <class T>
class ILifetimeObserver {
public:
    virtual ~ILifetimeObserver() = default;
    virtual void OnConstructed(T& instance) = 0;
    virtual void OnInitialized(T& instance) = 0;
    virtual void OnDisposed(T& instance) = 0;
};

/// Hears the events of every instance of `T`. A lifetime object that implements it perceives `T` from its own
/// constructed report to its disposed report, without registering.
template <class T>
class ILifetimePerceiver {
public:
    virtual ~ILifetimePerceiver() = default;
    virtual void OnConstructed(T& instance) = 0;
    virtual void OnInitialized(T& instance) = 0;
    virtual void OnDisposed(T& instance) = 0;
};

}  // namespace Dunmarrow::LifetimeManagement
