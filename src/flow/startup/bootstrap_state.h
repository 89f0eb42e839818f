#pragma once

#include "common/fsm/state.h"
#include "engine/core/object.h"

/// The game state machine's first and only state: it brings in the game scene.
class BootstrapState final : public Object, public Velmora::FSM::IDefaultState {
public:
    /// Starts bringing in the game scene and ends at once, so the state machine is not held up by the load.
    Task<> OnEnter() override;

    /// Milliseconds since the application started, from the engine's clock in seconds as the technical analytics
    /// events count them: single precision, halves to even.
    static int MillisecondsSinceStart();

private:
    Task<> Process();
};
