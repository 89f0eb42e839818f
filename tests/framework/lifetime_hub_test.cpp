/*
 * Checks who hears of an instance being constructed, initialized or disposed, in what order and
 * how often. Listeners can be perceivers of a type, observers of one instance, or callbacks for a
 * type or an instance, and they write to the fixture's journal, whose order is compared. Spawning
 * an active object constructs it at once, while initializing and destroying need a Step, so tests
 * step and Take between set-up and check. The closing tests cover a fresh engine, the delegate
 * equality that removal relies on, and an object perceiving two types.
 */
#include <gmock/gmock.h>

#include "framework/lifetime_fixture.h"

using namespace lifetime_test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Is not registered by any test, so asking the hub for its list throws.
class UnknownThing : public LifetimeBehaviour {};

}  // namespace

TEST_F(LifetimeTest, AConstructedReportReachesTheExactTypeThenItsAncestorsThenItsInterfaces) {
    // Spawned inactive, so that all listeners can sign up before the construction they are to hear
    // of.
    Car& car = Spawn<Car>("car", false);
    Listener<Car> carListener("Car");
    Listener<Vehicle> vehicleListener("Vehicle");
    Lifetime::AddObserver<Car>(car, carListener, false);
    Lifetime::AddInstanceConstructedCallback<Car>(car, Noting<Car>("instance/Car"), false);
    Lifetime::OnConstructedCallbackOnce<Car>(car, Noting<Car>("once/Car"));
    Lifetime::AddPerceiver<Car>(carListener);
    Lifetime::AddConstructedCallback<Car>(Noting<Car>("typed/Car"));
    Lifetime::AddConstructedCallback(TypeOf<Car>(), NotingAny("general/Car"));
    Lifetime::AddObserver<Vehicle>(car, vehicleListener, false);
    Lifetime::AddInstanceConstructedCallback<Vehicle>(car, Noting<Vehicle>("instance/Vehicle"), false);
    Lifetime::AddPerceiver<Vehicle>(vehicleListener);
    Lifetime::AddConstructedCallback<Vehicle>(Noting<Vehicle>("typed/Vehicle"));
    Lifetime::AddConstructedCallback<IWheel>(Noting<IWheel>("typed/IWheel"));
    Lifetime::AddConstructedCallback(TypeOf<ILifetime>(), NotingAny("general/ILifetime"));

    car.Owner().SetActive(true);
    // Within one type the order is observer, instance callback, one-time callback, perceiver,
    // typed callback, general callback. The round for Car is finished before the one for Vehicle
    // begins, and ILifetime is reached before IWheel.
    EXPECT_THAT(Take(), ElementsAre("car.Construct 00", "Car:constructed:car", "instance/Car:car", "once/Car:car",
                                    "Car:constructed:car", "typed/Car:car", "general/Car:car",
                                    "Vehicle:constructed:car", "instance/Vehicle:car", "Vehicle:constructed:car",
                                    "typed/Vehicle:car", "general/ILifetime:car", "typed/IWheel:car"));
}

TEST_F(LifetimeTest, ADisposedReportTellsPerceiversAndTypeCallbacksBeforeObservers) {
    Truck& truck = Spawn("truck");
    Step();
    Listener<Truck> listener("Truck");
    Lifetime::AddObserver<Truck>(truck, listener, false);
    Lifetime::AddInstanceDisposedCallback<Truck>(truck, Noting<Truck>("instance/Truck"));
    Lifetime::AddPerceiver<Truck>(listener);
    Lifetime::AddDisposedCallback<Truck>(Noting<Truck>("typed/Truck"));
    Lifetime::AddDisposedCallback(TypeOf<Truck>(), NotingAny("general/Truck"));
    Lifetime::AddDisposedCallback<Vehicle>(Noting<Vehicle>("typed/Vehicle"));
    Take();

    truck.Release();
    // Compared with a constructed report the two groups swap places: those who listen to the whole
    // type come first, those who listen to this instance last. Truck as a whole still comes before
    // Vehicle.
    EXPECT_THAT(Take(),
                ElementsAre("truck.Dispose 11", "Truck:disposed:truck", "typed/Truck:truck", "general/Truck:truck",
                            "Truck:disposed:truck", "instance/Truck:truck", "typed/Vehicle:truck"));
    truck.Release();
    // Only the count is compared, because the hook line differs the second time: the initialized
    // flag is already clear, so it reads 10 and not 11.
    EXPECT_EQ(Take().size(), 7u) << "an instance that is not live is still reported as disposed";
}

TEST_F(LifetimeTest, PerceiversCatchUpWithTheLiveInstances) {
    Spawn("a");
    Spawn("b");
    Step();
    Listener<Vehicle> perceiver("p");
    Take();
    Lifetime::AddPerceiver<Vehicle>(perceiver);
    // The catch-up goes through the live instances twice, first telling of every construction and
    // then of every initialization, not instance by instance.
    EXPECT_THAT(Take(), ElementsAre("p:constructed:a", "p:constructed:b", "p:initialized:a", "p:initialized:b"));
    // Adding the same perceiver again repeats only the initialized round.
    Lifetime::AddPerceiver<Vehicle>(perceiver);
    EXPECT_THAT(Take(), ElementsAre("p:initialized:a", "p:initialized:b"));
    Lifetime::RemovePerceiver<Vehicle>(perceiver);
    EXPECT_THAT(Take(), ElementsAre("p:disposed:a", "p:disposed:b"));
    // One removal was enough after two additions, as this construction no longer reaches the
    // perceiver.
    Spawn("c");
    EXPECT_THAT(Take(), ElementsAre("c.Construct 00"));
}

TEST_F(LifetimeTest, ALifetimeObjectPerceivesTheTypeItImplementsThePerceiverOf) {
    Spawn("a");
    Spawn("b");
    Step();
    Lifetime::AddConstructedCallback<VehicleWatcher>(Noting<VehicleWatcher>("typed/Watcher"));
    Take();

    VehicleWatcher& watcher = Spawn<VehicleWatcher>("w");
    // Its own report reaches everyone else first; as a vehicle it perceives itself too.
    EXPECT_THAT(Take(), ElementsAre("w.Construct 00", "typed/Watcher:w", "watcher:constructed:a",
                                    "watcher:constructed:b", "watcher:constructed:w"));
    Step();
    // The watcher hears of itself twice. The first line is the ordinary report, since it has
    // perceived vehicles since its construction; the last comes from its catch-up with the live
    // vehicles a, b and w.
    EXPECT_THAT(Take(), ElementsAre("w.Initialize 10", "watcher:initialized:w", "watcher:initialized:a",
                                    "watcher:initialized:b", "watcher:initialized:w"));
    watcher.Owner().Destroy();
    Step();
    // Here the watcher hears of itself only once, and the round that ends its perceiving covers
    // just a and b.
    EXPECT_THAT(Take(), ElementsAre("w.Dispose 11", "watcher:disposed:w", "watcher:disposed:a", "watcher:disposed:b",
                                    "w.Destroy 10"));
    // Shows that the destroyed watcher is no longer signed up: a new truck writes its own two hook
    // lines and nothing else.
    Spawn("c");
    Step();
    EXPECT_THAT(Take(), ElementsAre("c.Construct 00", "c.Initialize 10"));
}

TEST_F(LifetimeTest, ObserversCatchUpOnlyWithInitializedInstances) {
    Truck& constructed = Spawn("constructed");
    Listener<Truck> observer("o");
    // This truck is constructed but not initialized, so the observer is not told of the
    // construction it missed.
    Lifetime::AddObserver<Truck>(constructed, observer, true);
    EXPECT_THAT(Take(), ElementsAre("constructed.Construct 00"));
    Step();
    Take();
    Truck& initialized = Spawn("initialized");
    Step();
    Take();
    Lifetime::AddObserver<Truck>(initialized, observer, true);
    // Signing up a second time repeats the catch-up. It tells only of the construction, although
    // the truck is initialized too.
    Lifetime::AddObserver<Truck>(initialized, observer, true);
    EXPECT_THAT(Take(), ElementsAre("o:constructed:initialized", "o:constructed:initialized"));
    // A null instance is accepted and writes nothing. The removal after it writes a single
    // disposed line even though the observer was added twice.
    Lifetime::RemoveObserver<Truck>(nullptr, observer, true);
    Lifetime::RemoveObserver<Truck>(&initialized, observer, true);
    EXPECT_THAT(Take(), ElementsAre("o:disposed:initialized"));
}

TEST_F(LifetimeTest, APerceiverThatRemovesItselfMakesTheLastOneMissThatReport) {
    Listener<Truck> first("first"), second("second"), third("third");
    for (auto* each : {&first, &second, &third}) Lifetime::AddPerceiver<Truck>(*each);
    struct Leaving : Listener<Truck> {
        using Listener::Listener;
        void OnConstructed(Truck& truck) override {
            Listener::OnConstructed(truck);
            // Leaving also tells the perceiver that the live truck is disposed, which is why its
            // disposed line appears in the middle of a constructed report.
            Lifetime::RemovePerceiver<Truck>(*this);
        }
    } leaving("leaving");
    // A removal moves the last entry into the freed slot, so first, second, third becomes third,
    // second before the two additions below.
    Lifetime::RemovePerceiver<Truck>(first);
    Lifetime::AddPerceiver<Truck>(leaving);
    Lifetime::AddPerceiver<Truck>(first);
    Take();
    // The report has reached index 2 when leaving removes itself. The entry from index 3 drops
    // into index 2, the walk goes on to index 3, and that is now past the end.
    Spawn("a");
    EXPECT_THAT(Take(), ElementsAre("a.Construct 00", "third:constructed:a", "second:constructed:a",
                                    "leaving:constructed:a", "leaving:disposed:a"))
        << "the list was third, second, leaving, first: first moved into leaving's slot and missed the report";
}

TEST_F(LifetimeTest, CallbacksAddedLateHearOnlyLaterEventsUnlessTheyAskForTheCachedOnes) {
    Spawn("initialized");
    Step();
    Spawn("constructed");
    Take();
    Lifetime::AddInitializedCallback<Truck>(Noting<Truck>("late"));
    EXPECT_THAT(Take(), IsEmpty());
    // The catch-up covers trucks that are only constructed, so the second one is reported to this
    // initialized callback now, and again in the step below when it really is initialized.
    Lifetime::AddCallbacks<Truck>(Noting<Truck>("cached"), Noting<Truck>("gone"), true);
    EXPECT_THAT(Take(), ElementsAre("cached:initialized", "cached:constructed"));

    const Delegate<Truck&> twice = Noting<Truck>("twice");
    Lifetime::AddInitializedCallback<Truck>(twice);
    Lifetime::AddInitializedCallback<Truck>(twice);
    // A removal takes out one entry, so of the two additions one is left and runs once in the next
    // step. The delegate is kept in a variable because a second Noting call would not equal it.
    Lifetime::RemoveInitializedCallback<Truck>(twice);
    Step();
    EXPECT_THAT(Take(), ElementsAre("constructed.Initialize 10", "late:constructed", "cached:constructed",
                                    "twice:constructed"));
    Lifetime::RemoveCallbacks<Truck>(Noting<Truck>("cached"), Noting<Truck>("gone"), true);
    EXPECT_THAT(Take(), ElementsAre("gone:initialized", "gone:constructed")) << "told once more, at once";
}

TEST_F(LifetimeTest, OneTimeCallbacksRunAtOnceWhenDueAndAtTheNextReportOnly) {
    Truck& truck = Spawn("truck");
    Step();
    Take();
    // The truck is already initialized, so the callback runs at once, without a step.
    Lifetime::OnInitializedCallbackOnce<Truck>(truck, Noting<Truck>("once"));
    EXPECT_THAT(Take(), ElementsAre("once:truck"));
    // Two rounds give only one "once:truck": the immediate call did not use the callback up, but
    // the next report does.
    for (int cycle = 0; cycle < 2; cycle++) {
        truck.Release();
        dynamic_cast<ILifetimePoolable&>(truck).Pick();
    }
    EXPECT_THAT(Take(), ElementsAre("truck.Dispose 11", "truck.Initialize 10", "once:truck", "truck.Dispose 11",
                                    "truck.Initialize 10"));
}

TEST_F(LifetimeTest, ListsHoldTheLiveInstancesOfATypeAndEveryTypeBelowIt) {
    Spawn<Car>("car");
    Spawn("truck");
    Spawn<Car>("inactive", false);
    // No step has run, so being constructed is enough to be listed. The inactive car is not
    // constructed and is left out, which gives two vehicles, one of them a wheel.
    EXPECT_EQ(Lifetime::GetList<Vehicle>().Count(), 2);
    EXPECT_EQ(Lifetime::GetList<IWheel>().Count(), 1);
    EXPECT_EQ(Lifetime::GetCached<Truck>()->Name(), "truck");
    std::vector<std::string> names;
    for (ILifetime& each : Lifetime::GetList<ILifetime>()) names.push_back(Listener<ILifetime>::NameOf(each));
    // The list of a base type is compared without regard to order.
    EXPECT_THAT(names, testing::UnorderedElementsAre("car", "truck"));
    EXPECT_THROW(Lifetime::GetList<UnknownThing>(), KeyNotFoundException);
}

TEST_F(LifetimeTest, ADestroyedInstanceLeavesNothingBehindInAnyOfItsTrees) {
    Truck& truck = Spawn("truck");
    Listener<Vehicle> observer("o");
    // The entries below are of different kinds and are spread over Truck, Vehicle and ILifetime,
    // so cleaning up only the tree of the exact type would not be enough.
    Lifetime::AddObserver<Vehicle>(truck, observer, false);
    Lifetime::AddInstanceConstructedCallback<Vehicle>(truck, Noting<Vehicle>("c"), false);
    Lifetime::OnConstructedCallbackOnce<Truck>(truck, Noting<Truck>("once"));
    Lifetime::AddInstanceInitializedCallback<Truck>(truck, Noting<Truck>("i"), false);
    Lifetime::AddInstanceDisposedCallback<ILifetime>(truck, NotingAny("d"));
    // Read now, because the truck is gone after the step and the trees are asked by id.
    const int id = truck.GetInstanceID();
    truck.Owner().Destroy();
    Step();
    for (const Type* type : {&TypeOf<Truck>(), &TypeOf<Vehicle>(), &TypeOf<ILifetime>()})
        EXPECT_FALSE(Lifetime::TreeOf(*type)->Holds(id)) << type->Name();
    Truck& initialized = Spawn("initialized");
    Step();
    // An instance that is still initialized may not be reported as destroyed; it has to be
    // disposed first, or the call throws.
    EXPECT_THROW(Lifetime::OnDestroyed(initialized), InvalidOperationException);
}

TEST_F(LifetimeTest, TheDestroyedReportNeverMakesAHub) {
    // Inactive, so it has not been constructed and has sent no report of its own before the direct
    // calls below.
    Truck& truck = Spawn("truck", false);
    Lifetime::OnDestroyed(truck);
    EXPECT_FALSE(Scenes::FindObject("Lifetime"));
    // The disposed report, unlike the destroyed one, does make the hub when there is none.
    Lifetime::OnDisposed(truck);
    EXPECT_TRUE(Scenes::FindObject("Lifetime"));
}

TEST_F(LifetimeTest, AfterQuitTheHubGivesNothingAndTakesNothing) {
    Spawn("truck");
    engine.Quit();
    // After quitting, the list tests as false instead of being an empty list, so a caller has to
    // check it before use.
    EXPECT_FALSE(Lifetime::GetList<Truck>());
    EXPECT_EQ(Lifetime::GetCached<Truck>(), nullptr);
    Lifetime::AddConstructedCallback<Truck>(Noting<Truck>("late"));
    Take();
    // The hook of the truck still runs, but the report that follows reaches no one, not even the
    // callback added above.
    Spawn("after quit");
    EXPECT_THAT(Take(), ElementsAre("after quit.Construct 00"));
}

TEST(LifetimeHub, ANewEngineStartsWithARunningHub) {
    // The registration is made once and serves both engines below.
    Framework::RegisterTypes();
    LifetimeTypes::Add<Truck>();
    for (int run = 0; run < 2; run++) {
        // The engine ends with each pass of the loop. A count of 1 in the second pass shows that
        // the truck of the first is not carried over.
        Engine engine;
        Framework::InstallLoadHooks();
        Scenes::NewObject("truck").Add<Truck>();
        EXPECT_EQ(Lifetime::GetList<Truck>().Count(), 1) << "engine " << run;
    }
}

TEST(Delegate, EqualsItsCopiesAndEveryCallbackOfTheSameObjectAndMember) {
    struct Target {
        void Hit(int) { hits++; }
        int hits = 0;
    } target, other;
    Multicast<int> slot;
    const Delegate<int> lambda = [](int) {};
    // The slot ends up with three entries, Hit, the lambda and Hit again, because equal callbacks
    // are not merged.
    slot.Add(Delegate<int>(target, &Target::Hit));
    slot.Add(lambda);
    slot.Add(Delegate<int>(target, &Target::Hit));
    // The member is the same but the object is not, so nothing matches.
    EXPECT_FALSE(slot.Remove(Delegate<int>(other, &Target::Hit)));
    // A lambda with the same text is still a different one and does not match.
    EXPECT_FALSE(slot.Remove([](int) {}));
    EXPECT_TRUE(slot.Remove(lambda));
    slot(1);
    // Both Hit entries ran, giving 2. Removing a newly built equal delegate takes out one of them,
    // so the next call adds only 1.
    EXPECT_EQ(target.hits, 2);
    EXPECT_TRUE(slot.Remove(Delegate<int>(target, &Target::Hit)));
    slot(1);
    EXPECT_EQ(target.hits, 3);
}

namespace {

/// Perceives trucks and cars at once.
class Dispatcher : public Vehicle, public ILifetimePerceiver<Truck>, public ILifetimePerceiver<Car> {
public:
    // The two perceiver bases ask for the same three method names, and the parameter type alone
    // decides which base a method serves.
    void OnConstructed(Truck& truck) override { Note("dispatcher:truck:" + truck.Name()); }
    void OnInitialized(Truck&) override {}
    void OnDisposed(Truck&) override {}
    void OnConstructed(Car& car) override { Note("dispatcher:car:" + car.Name()); }
    void OnInitialized(Car&) override {}
    void OnDisposed(Car&) override {}
};

}  // namespace

TEST_F(LifetimeTest, AnObjectThatPerceivesTwoTypesPerceivesBoth) {
    // The fixture does not register this type, so it is added here, before the spawn that
    // constructs it.
    LifetimeTypes::Add<Dispatcher>();
    // Being constructed is enough to sign it up for both types, so the later constructions reach
    // it without a step.
    Spawn<Dispatcher>("dispatcher");
    Take();
    Spawn("truck");
    Spawn<Car>("car");
    EXPECT_THAT(Take(),
                ElementsAre("truck.Construct 00", "dispatcher:truck:truck", "car.Construct 00", "dispatcher:car:car"));
}
