#pragma once

#include "engine/inject/container.h"

/// Fills an object's service fields in its `Inject`:
///
///     void LevelManager::Inject(Injector& inject) { inject(_objectCreator, _keysManager); }
///
/// A `T*` gets the one service bound as `T`, a `std::vector<T*>` all of them, a `Container*` the container. Services
/// outlive every scene, so plain pointers to them are safe. A service handed over here may not be injected itself yet:
/// keep it, don't call it.
class Injector {
public:
    Injector(Container& container, const Container::Extras& extras) : _container(container), _extras(extras) {}

    template <class... Fields>
    void operator()(Fields&... fields) {
        (Fill(fields), ...);
    }

    /// Leaves the field null when nothing is bound.
    template <class T>
    void Optional(T*& field) {
        field = dynamic_cast<T*>(Find(TypeOf<T>(), false));
    }

private:
    template <class T>
    void Fill(T*& field) {
        field = dynamic_cast<T*>(Find(TypeOf<T>(), true));
    }
    template <class T>
    void Fill(std::vector<T*>& field) {
        field = _container.ResolveAll<T>();
    }
    void Fill(Container*& field) { field = &_container; }

    Object* Find(const Type& contract, bool required);

    Container& _container;
    const Container::Extras& _extras;
};
