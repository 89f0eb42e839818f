#pragma once

#include "engine/async/task.h"

namespace Velmora::FSM {

/// A state of a `StateMachine`. Each step returns a task; a state implements only what it needs.
class IState {
public:
    virtual ~IState() = default;
    virtual Task<> OnExit() { return CompletedTask(); }
};

/// A state entered without an argument.
class IDefaultState : public virtual IState {
public:
    virtual Task<> OnEnter() { return CompletedTask(); }
};

/// A state entered with one argument.
template <class TPayload>
class IPayloadState : public virtual IState {
public:
    virtual Task<> OnEnter(TPayload target) {
        (void)target;
        return CompletedTask();
    }
};

}  // namespace Velmora::FSM
