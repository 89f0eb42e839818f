/*
 * Keeps ready-made copies under its own object and lends out the first that is switched off.
 * Nothing is handed back by a call: deactivating an indicator is what frees it.
 */
#include "gameplay/feedback/indicator_object_pool.h"

#include "engine/scene/scene_object.h"
#include "gameplay/feedback/indicator.h"

void IndicatorObjectPool::OnStart() {
    for (int i = 0; i < pooledAmount; i++) AddCopy();
}

Ref<Indicator> IndicatorObjectPool::AddCopy() {
    if (!pooledObject) return nullptr;
    SceneObject& copy = Instantiate(pooledObject, Owner());
    copy.SetActive(false);
    Ref<Indicator> indicator = copy.Get<Indicator>();
    if (indicator) pooledObjects.push_back(indicator);
    return indicator;
}

// The indicator is returned still inactive, so until the caller activates it the next call can
// return the same one.
Ref<Indicator> IndicatorObjectPool::GetPooledObject() {
    for (auto& indicator : pooledObjects)
        if (indicator && !indicator->Owner().ActiveSelf()) return indicator;
    return willGrow ? AddCopy() : nullptr;
}

void IndicatorObjectPool::DeactivateAllPooledObjects() {
    for (auto& indicator : pooledObjects)
        if (indicator) indicator->Owner().SetActive(false);
}

void ArrowObjectPool::OnCreate() {
    // The pool created last becomes the current one.
    _current = this;
}

void BoxObjectPool::OnCreate() {
    _current = this;
}
