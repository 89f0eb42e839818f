/*
 * Lends copies of templates from per-template pools and takes them back for reuse. The static
 * calls go through the engine's current component, which finds or creates the template's pool,
 * records in a map which pool lent the copy, and queues the copy's poolables for `Pick` in the
 * next late pass. Giving a copy back looks up that map, releases and deactivates the copy, and
 * drops picks still queued for it. Inside a pool a copy moves between two lists, one for waiting
 * and one for lent copies.
 */
#include "framework/lifetime/lifetime_pool.h"

#include <algorithm>

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "framework/per_engine.h"

namespace Dunmarrow::LifetimeManagement {

namespace {

struct PoolState {
    Ref<LifetimePool> instance;
};

// Inactive children have to be included, because copies are constructed while they are inactive
// and a template may carry inactive parts.
std::vector<Ref<ILifetimePoolable>> PoolablesOf(SceneObject& object) {
    return object.GetAllInChildren<ILifetimePoolable>(Inactive::Include);
}

}  // namespace

// Pool

LifetimePool::Pool::Pool(Template source, Scene& targetScene, int maxObjects)
    : _template(std::move(source)),
      _templateInstanceID(_template.Id()),
      _targetScene(targetScene),
      _maxObjects(maxObjects) {}

// Waiting and lent copies both count. Raising the limit from 10 to 20 with 11 copies runs `i` from
// 11 to 20, which adds ten and leaves 21.
void LifetimePool::Pool::Populate() {
    const int count = InPoolCount() + OutOfPoolCount();
    for (int i = count; i <= _maxObjects; i++) InstantiateObject();
}

// With a limit of 10, `Populate` leaves 11 copies, so four calls add one each and the fifth, at
// 15, returns false.
bool LifetimePool::Pool::PrePopulate() {
    if (_maxObjects + _additionalObjects <= InPoolCount() + OutOfPoolCount()) return false;
    InstantiateObject();
    return true;
}

void LifetimePool::Pool::SetMaxObjects(int maxObjects) {
    if (maxObjects <= _maxObjects) return;
    _maxObjects = maxObjects;
    Populate();
}

SceneObject& LifetimePool::Pool::InstantiateObject() {
    SceneObject& copy = Instantiate(_template);
    _targetScene->Take(copy);
    copy.SetActive(false);
    // Construction happens here, once per copy, so lending it later costs no construction.
    for (const Ref<ILifetimePoolable>& poolable : PoolablesOf(copy)) poolable->ForceConstruct();
    _inPoolObjects.Add(copy);
    return copy;
}

SceneObject& LifetimePool::Pool::GetInstance(const Ref<SceneObject>& parent, Vec3 position, Quat rotation) {
    // With 11 copies lent under a limit of 10, the limit becomes 11 and `Populate` adds one. With
    // 15 lent it adds none, and the check below makes the copy instead. `INT_MAX` is excluded
    // because the increment would overflow.
    if (InPoolCount() == 0 && _maxObjects != INT_MAX) {
        _maxObjects++;
        Populate();
    }
    if (InPoolCount() == 0) InstantiateObject();
    const auto TakeLast = [&] {
        Ref<SceneObject> taken = _inPoolObjects[InPoolCount() - 1];
        _inPoolObjects.RemoveAtSwapBack(InPoolCount() - 1);
        return taken;
    };
    // A waiting copy that was destroyed elsewhere leaves a null reference in the list; such
    // entries are dropped until a live one turns up.
    Ref<SceneObject> taken = TakeLast();
    while (!taken && InPoolCount() > 0) taken = TakeLast();
    if (!taken) {
        InstantiateObject();
        taken = TakeLast();
    }
    SceneObject& copy = *taken;
    _outOfPoolObjects.Add(copy);
    if (copy.Parent() != parent) copy.SetParent(parent, Keep::WorldPose);
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    // Activated last, so the copy becomes active already parented and placed.
    copy.SetActive(true);
    return copy;
}

void LifetimePool::Pool::MoveIn(int outIndex) {
    // Held in a local first, since the swap-back removal overwrites or drops this slot.
    Ref<SceneObject> object = _outOfPoolObjects[outIndex];
    _outOfPoolObjects.RemoveAtSwapBack(outIndex);
    _inPoolObjects.Add(*object);
    for (const Ref<ILifetimePoolable>& poolable : PoolablesOf(*object)) poolable->Release();
    object->SetActive(false);
}

void LifetimePool::Pool::RestoreInstance(SceneObject& object) {
    RestoreInstance(object.GetInstanceID());
}

// Searches lent copies only, so a copy that is already back in the pool throws.
void LifetimePool::Pool::RestoreInstance(int instanceID) {
    const int index = _outOfPoolObjects.IndexOf(instanceID);
    if (index < 0) throw ArgumentException("The object is not out of the pool of " + _template.Name() + ".");
    MoveIn(index);
}

Ref<SceneObject> LifetimePool::Pool::GetObject(int instanceID) const {
    const int index = _outOfPoolObjects.IndexOf(instanceID);
    return index < 0 ? nullptr : _outOfPoolObjects[index];
}

// The pool component

LifetimePool& LifetimePool::PoolInstance() {
    PoolState& state = PerEngine<PoolState>();
    if (!state.instance) state.instance = Scenes::FindComponent<LifetimePool>();
    // The new component's `OnCreate` sets `state.instance`, so it must have run by the time `Add`
    // returns, or the return below has nothing to dereference.
    if (!state.instance) Scenes::NewObject("LifetimePool").Add<LifetimePool>();
    return *state.instance;
}

void LifetimePool::OnCreate() {
    PerEngine<PoolState>().instance = this;
    // The scene must exist before templates are added, because each new pool receives a reference
    // to it.
    _poolScene = Scenes::Create("Pool");
    for (const Template& source : templates) Add(source, initialSpawnCount);
}

void LifetimePool::OnDestroy() {
    PerEngine<PoolState>().instance = nullptr;
    _pickPoolables.clear();
    if (_poolScene) Scenes::Unload(*_poolScene);
}

void LifetimePool::OnLateFrame() {
    // The queue is emptied before the loop, so a `Pick` that asks for another copy appends to the
    // new queue for the next late pass and does not disturb this iteration.
    for (const Ref<ILifetimePoolable>& poolable : std::exchange(_pickPoolables, {}))
        Log::Guarded([&] { poolable->Pick(); });
    // At most one copy is made per late pass, for the first pool with room, which spreads the cost
    // over frames.
    for (int i = 0; i < _templatePools.Count(); i++)
        if (_templatePools[i]->PrePopulate()) break;
}

LifetimePool::Pool& LifetimePool::AddPool(const Template& source, int spawnCount) {
    LifetimePool& pool = PoolInstance();
    return pool.Add(source, spawnCount);
}

LifetimePool::Pool& LifetimePool::Add(const Template& source, int spawnCount) {
    if (spawnCount <= 0) spawnCount = initialSpawnCount;
    if (const int index = _templatePools.IndexOf(source.Id()); index >= 0) {
        Pool& existing = *_templatePools[index];
        existing.SetMaxObjects(spawnCount);
        return existing;
    }
    // Pools are owned through pointers so that their addresses hold when this vector grows; the
    // map of lent copies stores those addresses.
    Pool& created = *_ownedPools.emplace_back(std::make_unique<Pool>(source, *_poolScene, spawnCount));
    _templatePools.Add(created);
    created.Populate();
    return created;
}

SceneObject& LifetimePool::GetInstance(const Template& source, const Ref<SceneObject>& parent) {
    const SceneObject& specimen = source.Inspect();
    return GetInstance(source, parent, specimen.Position(), specimen.Rotation());
}

SceneObject& LifetimePool::GetInstance(const Template& source, const Ref<SceneObject>& parent, Vec3 position,
                                       Quat rotation) {
    LifetimePool& component = PoolInstance();
    const int index = component._templatePools.IndexOf(source.Id());
    Pool& pool = index >= 0 ? *component._templatePools[index] : component.Add(source, component.initialSpawnCount);
    SceneObject& copy = pool.GetInstance(parent, position, rotation);
    for (Ref<ILifetimePoolable>& poolable : PoolablesOf(copy)) component._pickPoolables.push_back(std::move(poolable));
    component._instancesHashPool[copy.GetInstanceID()] = &pool;
    return copy;
}

// A copy given back before its late pass must not be picked after its release. The last entry
// fills the gap, so the queue's order is not kept.
void LifetimePool::ForgetPicks(SceneObject& object) {
    for (const Ref<ILifetimePoolable>& poolable : PoolablesOf(object)) {
        auto found = std::ranges::find(_pickPoolables, poolable);
        if (found == _pickPoolables.end()) continue;
        *found = std::move(_pickPoolables.back());
        _pickPoolables.pop_back();
    }
}

bool LifetimePool::RestoreInstance(SceneObject& object) {
    LifetimePool& component = PoolInstance();
    auto found = component._instancesHashPool.find(object.GetInstanceID());
    if (found == component._instancesHashPool.end()) {
        Log::Error("Cannot find object {} in pool", object.Name());
        for (const Ref<ILifetimePoolable>& poolable : PoolablesOf(object)) poolable->Release();
        object.SetActive(false);
        return false;
    }
    Pool& pool = *found->second;
    // With the entry erased, a second return of the same copy ends in the error branch above
    // rather than in the pool's exception.
    component._instancesHashPool.erase(found);
    pool.RestoreInstance(object);
    component.ForgetPicks(object);
    return true;
}

bool LifetimePool::RestoreInstance(int instanceID) {
    LifetimePool& component = PoolInstance();
    auto found = component._instancesHashPool.find(instanceID);
    if (found == component._instancesHashPool.end()) {
        Log::Error("Cannot find object in pool");
        return false;
    }
    Pool& pool = *found->second;
    // Looked up before the return, as `GetObject` finds only lent copies and would give null
    // afterwards.
    Ref<SceneObject> copy = pool.GetObject(instanceID);
    component._instancesHashPool.erase(found);
    pool.RestoreInstance(instanceID);
    if (copy) component.ForgetPicks(*copy);
    return true;
}

}  // namespace Dunmarrow::LifetimeManagement
