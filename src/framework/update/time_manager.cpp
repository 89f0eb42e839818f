#include "framework/update/time_manager.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/per_engine.h"

namespace Dunmarrow::TimeManagement {

namespace {

/// The longest step a manual physics step takes, so that a stalled frame does not throw bodies through walls.
constexpr float LongestManualStep = 0.06666667f;

struct ManagerState {
    bool isRunning = true;
    Ref<TimeManager> instance;
};

ManagerState* State() {
    return Engine::Exists() ? &PerEngine<ManagerState>() : nullptr;
}

}  // namespace

bool TimeManager::IsRunning() {
    ManagerState* state = State();
    return state && state->isRunning;
}

TimeManager* TimeManager::Instance() {
    ManagerState* state = State();
    if (!state || !state->isRunning) return nullptr;
    if (!state->instance) state->instance = Scenes::FindComponent<TimeManager>();
    if (!state->instance) Scenes::NewObject("TimeManager").Add<TimeManager>();
    return state->instance.Get();
}

namespace {

/// The running manager if there is one. A removal has nothing to take out of a manager that was never made, and must
/// not make one: it can come from a destructor while the engine shuts down, when there is no scene to make it in.
TimeManager* Existing() {
    ManagerState* state = State();
    return state && state->isRunning ? state->instance.Get() : nullptr;
}

}  // namespace

void TimeManager::AddUpdatable(IUpdatable& updatable) {
    if (TimeManager* manager = Instance()) manager->_updatables.AddUnique(updatable);
}

void TimeManager::RemoveUpdatable(IUpdatable& updatable) {
    if (TimeManager* manager = Existing()) manager->_updatables.RemoveSwapBack(updatable);
}

void TimeManager::AddFixedUpdatable(IFixedUpdatable& updatable) {
    if (TimeManager* manager = Instance()) manager->_fixedUpdatables.AddUnique(updatable);
}

void TimeManager::RemoveFixedUpdatable(IFixedUpdatable& updatable) {
    if (TimeManager* manager = Existing()) manager->_fixedUpdatables.RemoveSwapBack(updatable);
}

void TimeManager::AddLateUpdatable(ILateUpdatable& updatable) {
    if (TimeManager* manager = Instance()) manager->_lateUpdatables.AddUnique(updatable);
}

void TimeManager::RemoveLateUpdatable(ILateUpdatable& updatable) {
    if (TimeManager* manager = Existing()) manager->_lateUpdatables.RemoveSwapBack(updatable);
}

void TimeManager::AddTimeScaleModifier(ITimeScaleModifier& modifier) {
    TimeManager* manager = Instance();
    if (!manager) return;
    manager->_modifiers.emplace_back(modifier);
    manager->UpdateTimeScale();
}

void TimeManager::RemoveTimeScaleModifier(ITimeScaleModifier& modifier) {
    TimeManager* manager = Existing();
    if (!manager) return;
    auto found = std::ranges::find_if(manager->_modifiers, [&](const Ref<ITimeScaleModifier>& each) {
        return each.Id() == Ref<ITimeScaleModifier>(modifier).Id();
    });
    if (found != manager->_modifiers.end()) manager->_modifiers.erase(found);
    manager->UpdateTimeScale();
}

void TimeManager::UpdateTimeScale() {
    float scale = 1;
    for (const Ref<ITimeScaleModifier>& modifier : _modifiers)
        if (modifier) scale *= modifier->TimeScale();
    FrameTime::SetScale(scale);
}

void TimeManager::OnCreate() {
    ManagerState& state = PerEngine<ManagerState>();
    if (state.instance && state.instance.Get() != this) {
        Owner().Destroy();
        return;
    }
    state.instance = this;
    Owner().KeepAcrossScenes();
    state.isRunning = true;
}

void TimeManager::OnStart() {
    if (_updatePhysics) StepPhysics();
}

void TimeManager::OnQuit() {
    ManagerState& state = PerEngine<ManagerState>();
    if (state.instance.Get() == this) state.isRunning = false;
}

template <class T>
void TimeManager::RunPass(EngineComponentsList<T>& list, void (T::*call)()) {
    for (int index = 0; index < list.Count(); index++) {
        // A copy: the call may change the list.
        const Ref<T> entry = list[index];  // NOLINT(performance-unnecessary-copy-initialization)
        try {
            ((*entry).*call)();
        } catch (...) {
            Log::Exception();
        }
    }
}

void TimeManager::OnFrame() {
    RunPass(_updatables, &IUpdatable::OnUpdate);
}

void TimeManager::OnPhysicsStep() {
    RunPass(_fixedUpdatables, &IFixedUpdatable::OnFixedUpdate);
}

void TimeManager::OnLateFrame() {
    if (_updatePhysics) StepPhysics();
    RunPass(_lateUpdatables, &ILateUpdatable::OnLateUpdate);
}

void TimeManager::StepPhysics() {
    // The engine's physics step is fixed; a game that steps by hand advances the world by the frame's own time.
    const float delta = FrameTime::Delta();
    if (delta > 0) Engine::Module<Physics>().Simulate(std::clamp(delta, 0.f, LongestManualStep));
}

}  // namespace Dunmarrow::TimeManagement
