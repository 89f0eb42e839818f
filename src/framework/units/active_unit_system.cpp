#include "framework/units/active_unit_system.h"

namespace Dunmarrow::UnitFramework {

void ActiveUnitComponent::OnDestroy() {
    if (IActiveUnit* unit = Unit()) ActiveUnitSystem::Remove(*unit);
}

void ActiveUnitSystem::CreateInstance() {
    if (!Engine::Exists() || State().instance) return;
    State().isRunning = true;
    ActiveUnitSystem& system = Make();
    State().instance = system;
    // Initialized at once, so that it takes in the active units there are before anything else runs.
    system.ConstructStep();
    system.InitializeStep();
}

}  // namespace Dunmarrow::UnitFramework
