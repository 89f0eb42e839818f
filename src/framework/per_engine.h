#pragma once

#include "engine/engine.h"

namespace detail {

template <class State>
struct PerEngineModule final : EngineModule {
    State state;
};

}  // namespace detail

/// What the framework's classes would keep in statics, made anew for each engine: a second engine in one process
/// starts from the same state as the first did, and nothing outlives the engine it belonged to. Throws when there is no
/// engine; check `Engine::Exists()` first where that may be.
template <class State>
State& PerEngine() {
    return Engine::Module<detail::PerEngineModule<State>>().state;
}
