#pragma once

#include "engine/core/object.h"
#include "framework/lifetime/lifetime_interfaces.h"

namespace Dunmarrow::LifetimeManagement {

/// The base of configuration assets that take part in the lifetime while a referencer switches them on. Unlike scene
/// components they report before changing their flag, so listeners of both events see them not yet initialized.
class LifetimeAsset : public Object, public virtual ILifetime {
public:
    bool IsLifetimeConstructed() const override { return true; }
    bool IsLifetimeInitialized() const override { return _isLifetimeInitialized; }
    int GetInstanceID() const override { return Object::GetInstanceID(); }

    /// Reports constructed and initialized, then sets the flag and calls `OnInitialize`; nothing if initialized.
    void OnLifetimeEnable();
    /// Disposes (reports, clears the flag, calls `OnDisposed`) and reports destroyed; nothing if not initialized.
    void OnLifetimeDisable();

    // Whoever loads assets calls these.
    /// Loaded or enabled again: not initialized, and nothing is reported.
    void OnAssetEnable() { _isLifetimeInitialized = false; }
    /// Disabled or unloaded: disposes if initialized.
    void OnAssetDisable();

protected:
    virtual void OnInitialize() {}
    virtual void OnDisposed() {}

private:
    bool _isLifetimeInitialized = false;
};

}  // namespace Dunmarrow::LifetimeManagement
