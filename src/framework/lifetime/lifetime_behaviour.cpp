/*
 * Guards each lifetime step with two flags, so that engine callbacks and a pool can drive the same
 * object in any mix.
 */
#include "framework/lifetime/lifetime_behaviour.h"

#include "framework/lifetime/lifetime.h"

namespace Dunmarrow::LifetimeManagement {

void LifetimeBehaviour::ConstructStep() {
    if (_isLifetimeConstructed) return;
    Construct();
    _isLifetimeConstructed = true;
    Lifetime::OnConstructed(*this);
}

void LifetimeBehaviour::InitializeStep() {
    if (!_isLifetimeConstructed || _isLifetimeInitialized) return;
    Initialize();
    _isLifetimeInitialized = true;
    Lifetime::OnInitialized(*this);
}

void LifetimeBehaviour::DisposeStep() {
    // Tests the constructed flag, which stays set, so an object that was never initialized still
    // gets its disposed report.
    if (!_isLifetimeConstructed) return;
    Dispose();
    _isLifetimeInitialized = false;
    Lifetime::OnDisposed(*this);
}

void LifetimeBehaviour::OnCreate() {
    ConstructStep();
}

void LifetimeBehaviour::OnStart() {
    Pick();
}

void LifetimeBehaviour::Pick() {
    // Does nothing on a reused object, which then goes straight to initialization.
    ConstructStep();
    InitializeStep();
}

void LifetimeBehaviour::Release() {
    DisposeStep();
}

void LifetimeBehaviour::OnDestroy() {
    DisposeStep();
    Destroy();
    Lifetime::OnDestroyed(*this);
}

}  // namespace Dunmarrow::LifetimeManagement
