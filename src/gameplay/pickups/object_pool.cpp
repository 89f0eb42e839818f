/*
 * Lends out copies of one prefab and takes them back for reuse. A copy sits either in the free
 * queue or in the active list: Get moves it to the active list, Release moves it back. Both lists
 * hold references that may go empty when a scene destroys the object, so they are tested before
 * use. After Dispose, the other public calls throw.
 */
#include "gameplay/pickups/object_pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "gameplay/pickups/poolable_extensions.h"

ObjectPool::ObjectPool(Template prefab, Ref<SceneObject> parent) : _prefab(std::move(prefab)), _parent(parent) {}

ObjectPool::~ObjectPool() {
    if (!_isDisposed) Dispose();
}

void ObjectPool::ThrowIfDisposed() const {
    if (_isDisposed) throw std::logic_error("Cannot access a disposed object. Object name: 'ObjectPool'.");
}

SceneObject& ObjectPool::Make(Vec3 position, Quat rotation) {
    return Instantiate(_prefab, {.parent = _parent, .position = position, .rotation = rotation});
}

// Copies made ahead wait inactive and get no spawn or despawn call until they are first taken.
void ObjectPool::Warmup(int count) {
    ThrowIfDisposed();
    for (int i = 0; i < count; i++) {
        SceneObject& made = Instantiate(_prefab, {.parent = _parent});
        made.SetActive(false);
        _pool.emplace_back(&made);
    }
}

SceneObject& ObjectPool::Get(Vec3 position, Quat rotation) {
    ThrowIfDisposed();
    // Copies destroyed by their scene meanwhile are dropped on the way.
    while (!_pool.empty() && !_pool.front()) _pool.pop_front();
    SceneObject* object = nullptr;
    // The pool has no upper limit: when no free copy is left it makes one more.
    if (_pool.empty()) {
        object = &Make(position, rotation);
    } else {
        object = _pool.front().Get();
        _pool.pop_front();
    }
    _activeObjects.emplace_back(object);
    // Activated before the spawn hook, so the hook works on an active object; Release likewise
    // deactivates before the despawn hook.
    object->SetActive(true);
    PoolableExtensions::OnSpawn(*object);
    return *object;
}

void ObjectPool::Release(SceneObject& object) {
    ThrowIfDisposed();
    auto found = std::find_if(_activeObjects.begin(), _activeObjects.end(),
                              [&](const Ref<SceneObject>& active) { return active.Get() == &object; });
    // A second release of the same object also ends here, since the first took it off the active
    // list. This keeps it from entering the free queue twice.
    if (found == _activeObjects.end()) {
        Log::Warning("Attempted to return an object to the pool that wasn't taken from it: {}", object.Name());
        return;
    }
    _pool.emplace_back(&object);
    _activeObjects.erase(found);
    object.SetActive(false);
    PoolableExtensions::OnDespawn(object);
}

void ObjectPool::Clear() {
    ThrowIfDisposed();
    for (const Ref<SceneObject>& free : _pool)
        if (free) free->Destroy();
    _pool.clear();
    // Objects still lent out get their despawn call before they are destroyed; free ones had
    // theirs on release or were never spawned.
    for (const Ref<SceneObject>& active : _activeObjects)
        if (active) {
            PoolableExtensions::OnDespawn(*active);
            active->Destroy();
        }
    _activeObjects.clear();
}

void ObjectPool::Dispose() {
    if (_isDisposed) return;
    Clear();
    // Set after Clear, which would throw if the pool already counted as disposed.
    _isDisposed = true;
}
