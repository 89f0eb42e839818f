/*
 * Gives the lifetime tests a small family of vehicles, a listener and a fixture that all write to
 * one shared journal. A test spawns vehicles and signs up listeners or callbacks, hooks and
 * reports add lines as they run, and Take hands over the lines and leaves the journal empty. The
 * journal is a single global for the whole program, so the fixture clears it before each test.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/lifetime/lifetime.h"
#include "framework/lifetime/lifetime_behaviour.h"
#include "framework/lifetime/lifetime_types.h"
#include "framework/register_types.h"
#include "support/engine_test.h"

namespace lifetime_test {

using namespace Dunmarrow;
using namespace Dunmarrow::LifetimeManagement;

/// What the test objects and listeners write, in order.
inline std::vector<std::string> journal;

inline void Note(std::string line) {
    journal.push_back(std::move(line));
}

// The base is virtual so that a class which is both a vehicle and a wheel can share one ILifetime
// instead of holding two.
class IWheel : public virtual ILifetime {};

/// Notes each hook with the flags it sees: "car.Construct 00" is constructed no, initialized no.
class Vehicle : public LifetimeBehaviour {
public:
    std::string Flags() const {
        return std::string(IsLifetimeConstructed() ? "1" : "0") + (IsLifetimeInitialized() ? "1" : "0");
    }
    std::string Name() const { return Owner().Name(); }

    bool failConstruct = false;

protected:
    void Construct() override {
        Note(Name() + ".Construct " + Flags());
        // Thrown after the note, so a failed try still leaves its line in the journal.
        if (failConstruct) throw InvalidOperationException("no wheels");
    }
    void Initialize() override { Note(Name() + ".Initialize " + Flags()); }
    void Dispose() override { Note(Name() + ".Dispose " + Flags()); }
    void Destroy() override { Note(Name() + ".Destroy " + Flags()); }
};

class Car : public Vehicle, public virtual IWheel {};
class Truck : public Vehicle {};

/// A listener of every kind, noting "label:event:name".
template <class T>
struct Listener : ILifetimeObserver<T>, ILifetimePerceiver<T> {
    explicit Listener(std::string label) : label(std::move(label)) {}
    void OnConstructed(T& instance) override { Note(label + ":constructed:" + NameOf(instance)); }
    void OnInitialized(T& instance) override { Note(label + ":initialized:" + NameOf(instance)); }
    void OnDisposed(T& instance) override { Note(label + ":disposed:" + NameOf(instance)); }
    // T can be an interface such as IWheel that has no Owner, so the name is reached by a cast
    // across to Component. The cast throws if the object is not a component.
    static std::string NameOf(T& instance) { return dynamic_cast<Component&>(instance).Owner().Name(); }
    std::string label;
};

/// A lifetime object that perceives every vehicle by being one of its perceivers.
class VehicleWatcher : public Vehicle, public ILifetimePerceiver<Vehicle> {
public:
    void OnConstructed(Vehicle& vehicle) override { Note("watcher:constructed:" + vehicle.Name()); }
    void OnInitialized(Vehicle& vehicle) override { Note("watcher:initialized:" + vehicle.Name()); }
    void OnDisposed(Vehicle& vehicle) override { Note("watcher:disposed:" + vehicle.Name()); }
};

/// An engine whose hub knows the test types.
class LifetimeTest : public EngineTest {
protected:
    LifetimeTest() {
        Framework::RegisterTypes();
        // The hub knows only registered types, and asking for the list of another one throws, so a
        // test with a type of its own has to add it.
        LifetimeTypes::Add<IWheel>();
        LifetimeTypes::Add<Vehicle>();
        LifetimeTypes::Add<Car>();
        LifetimeTypes::Add<Truck>();
        LifetimeTypes::Add<VehicleWatcher>();
        journal.clear();
    }

    template <class T = Truck>
    T& Spawn(const std::string& name, bool active = true) {
        SceneObject& object = Scenes::NewObject(name);
        // Set before the component is added: on an active object Construct runs inside Add, on an
        // inactive one it waits until the object is switched on.
        object.SetActive(active);
        return object.Add<T>();
    }

    /// The journal since the last call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    template <class T>
    static Delegate<T&> Noting(const std::string& label) {
        // The label is captured by value because the callback outlives this call. Each call makes
        // a new lambda, which equals only its own copies, so a test that wants to remove a
        // callback has to keep the delegate.
        return [label](T& instance) { Note(label + ":" + Listener<T>::NameOf(instance)); };
    }
    static Delegate<ILifetime&> NotingAny(const std::string& label) {
        return [label](ILifetime& instance) { Note(label + ":" + Listener<ILifetime>::NameOf(instance)); };
    }
};

}  // namespace lifetime_test
