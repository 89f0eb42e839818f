#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Indicator;

/// Copies of one indicator template, made when the pool first becomes active and handed out while inactive.
class IndicatorObjectPool : public Component {
public:
    /// The first inactive copy; a new one when none is free and the pool may grow; else none.
    Ref<Indicator> GetPooledObject();
    void DeactivateAllPooledObjects();
    int Count() const { return int(pooledObjects.size()); }

    void OnStart() override;

    Template pooledObject;
    int pooledAmount = 0;
    bool willGrow = false;

protected:
    /// A new deactivated copy, listed.
    Ref<Indicator> AddCopy();

    std::vector<Ref<Indicator>> pooledObjects;
};

/// The pool of arrows.
class ArrowObjectPool : public IndicatorObjectPool {
public:
    static Ref<ArrowObjectPool> current() { return _current; }
    void OnCreate() override;

private:
    static inline Ref<ArrowObjectPool> _current;
};

/// The pool of boxes.
class BoxObjectPool : public IndicatorObjectPool {
public:
    static Ref<BoxObjectPool> current() { return _current; }
    void OnCreate() override;

private:
    static inline Ref<BoxObjectPool> _current;
};
