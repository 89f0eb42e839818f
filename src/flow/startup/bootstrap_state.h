#pragma once

#include "common/fsm/state.h"
#include "engine/core/object.h"

/// The game state machine's first and only state: it brings in the game scene.
class BootstrapState final : public Object, public Velmora::FSM::IDefaultState {
public:
    /// Starts bringing in the game scene and ends at once, so the state machine is not held up by the load.
    Task<> OnEnter() override;

    /// Milliseconds since the application started, as the technical analytics events count them.
    static int MillisecondsSinceStart();
    /// Seconds in single precision to whole milliseconds, halves to even.
    static int ToMilliseconds(float seconds);

private:
    Task<> Process();
};
