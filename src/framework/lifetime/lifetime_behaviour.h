#pragma once

#include "engine/scene/component.h"
#include "framework/lifetime/lifetime_interfaces.h"

namespace Dunmarrow::LifetimeManagement {

/// The base of scene components with a lifetime. It is constructed when its object first becomes active, initialized
/// before its first frame, and disposed and destroyed when it is destroyed; a pool drives the same steps on copies it
/// keeps inactive or hands out again. In each step the hook runs first, the flag changes next, and the report to the
/// hub comes last: a hook still sees the old flags, every listener the new ones. Nothing is caught.
///
/// Subclasses override the four hooks; the engine callbacks that drive them are sealed.
class LifetimeBehaviour : public Component, public virtual ILifetime, public ILifetimePoolable {
public:
    bool IsLifetimeConstructed() const override { return _isLifetimeConstructed; }
    bool IsLifetimeInitialized() const override { return _isLifetimeInitialized; }
    int GetInstanceID() const override { return Object::GetInstanceID(); }

    /// Disposes, if constructed.
    void Release() override;

    void OnCreate() final;
    void OnStart() final;
    void OnDestroy() final;

protected:
    virtual void Construct() {}
    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void Destroy() {}

    // The steps, for the pool and for tests.
    void ConstructStep();
    void InitializeStep();
    void DisposeStep();

private:
    void ForceConstruct() override { ConstructStep(); }
    void Pick() override;

    bool _isLifetimeConstructed = false;
    bool _isLifetimeInitialized = false;
};

}  // namespace Dunmarrow::LifetimeManagement
