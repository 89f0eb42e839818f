#pragma once

#include <initializer_list>
#include <vector>

#include "engine/async/wait.h"
#include "engine/core/ref.h"
#include "framework/lifetime/lifetime_interfaces.h"

namespace Dunmarrow::LifetimeManagement {

/// Keeps a routine waiting while any of the objects is not initialized: `co_await WaitOfInitializing({&a, &b});`.
/// An object destroyed meanwhile counts as not initialized.
class WaitOfInitializing : public Wait {
public:
    explicit WaitOfInitializing(const std::vector<Ref<ILifetime>>& lifetimes)
        : Wait(
              WaitPhase::Frame, [lifetimes] { return AllInitialized(lifetimes); }, {}, true) {}
    WaitOfInitializing(std::initializer_list<ILifetime*> lifetimes)
        : WaitOfInitializing(std::vector<Ref<ILifetime>>(lifetimes.begin(), lifetimes.end())) {}

    /// Stops asking at the first that is not; true for none.
    static bool AllInitialized(const std::vector<Ref<ILifetime>>& lifetimes) {
        for (const Ref<ILifetime>& lifetime : lifetimes)
            if (!lifetime || !lifetime->IsLifetimeInitialized()) return false;
        return true;
    }
};

}  // namespace Dunmarrow::LifetimeManagement
