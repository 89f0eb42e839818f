/*
 * Checks how lifetime behaviours, lifetime assets, the waiting routine, the pool and the asset
 * referencer move through their states. The hooks of the test types and the callbacks registered
 * for Truck write to one shared journal, and the truck lines carry the two flags as seen at that
 * moment, so a test can compare one ordered list. Tests Take the journal to drop set-up lines
 * before the part they check. They Step the engine because initializing and destroying wait for a
 * later pass of the frame.
 */
#include <gmock/gmock.h>

#include "engine/async/routine.h"
#include "framework/lifetime/lifetime_asset.h"
#include "framework/lifetime/lifetime_assets_referencer.h"
#include "framework/lifetime/lifetime_pool.h"
#include "framework/lifetime/wait_of_initializing.h"
#include "framework/lifetime_fixture.h"

using namespace lifetime_test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Setting : public LifetimeAsset {
protected:
    void OnInitialize() override { Note("setting.OnInitialize"); }
    void OnDisposed() override { Note("setting.OnDisposed"); }
};

class BehaviourTest : public LifetimeTest {
protected:
    BehaviourTest() {
        LifetimeTypes::Add<Setting>();
        // Makes a callback that writes the event with the flags at the time of the report, which
        // shows whether a flag changes before or after listeners hear of it.
        const auto Flags = [](const char* event) {
            return [event](Truck& truck) { Note(std::string(event) + " " + truck.Flags()); };
        };
        Lifetime::AddConstructedCallback<Truck>(Flags("constructed"));
        Lifetime::AddInitializedCallback<Truck>(Flags("initialized"));
        Lifetime::AddDisposedCallback<Truck>(Flags("disposed"));
    }
};

// The truck sits on a child, so the pool has to reach lifetime objects below the root, and the
// hook lines start with "Cab".
Template TruckTemplate() {
    return Template("Truck", [](SceneObject& root) { root.AddChild("Cab").Add<Truck>(); });
}

}  // namespace

TEST_F(BehaviourTest, EachStepRunsTheHookThenChangesTheFlagThenReports) {
    Truck& truck = Spawn("truck");
    Step();
    truck.Owner().Destroy();
    Step();
    // A hook sees the old flags and the callback after it the new ones: Construct runs at 00 and
    // is reported at 10. Dispose clears only the second flag, so the first is still set when
    // Destroy runs.
    EXPECT_THAT(Take(), ElementsAre("truck.Construct 00", "constructed 10", "truck.Initialize 10", "initialized 11",
                                    "truck.Dispose 11", "disposed 10", "truck.Destroy 10"));
}

TEST_F(BehaviourTest, StepsHappenOnlyFromTheStatesThatAllowThem) {
    struct Case {
        const char* what;
        std::function<void(Truck&, const std::function<void()>& step)> act;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"a behaviour whose construction failed is only destroyed",
         [](Truck& truck, const std::function<void()>& step) {
             // A throwing Construct leaves the constructed flag clear, so neither Initialize nor
             // Dispose follows and Destroy still sees 00.
             truck.failConstruct = true;
             truck.Owner().SetActive(true);
             truck.Owner().Destroy();
             step();
         },
         {"t.Construct 00", "t.Construct 00", "t.Destroy 00"}},  // tried again before its first frame
        {"releasing what was never constructed does nothing",
         [](Truck& truck, const std::function<void()>&) { truck.Release(); },
         {}},
        {"picking twice initializes once",
         [](Truck& truck, const std::function<void()>&) {
             // The truck is inactive and not yet constructed, so the first Pick constructs it and
             // then initializes it. The second finds it initialized and adds no line.
             auto& poolable = dynamic_cast<ILifetimePoolable&>(truck);
             poolable.Pick();
             poolable.Pick();
         },
         {"t.Construct 00", "constructed 10", "t.Initialize 10", "initialized 11"}},
        {"released, then destroyed, it disposes twice",
         [](Truck& truck, const std::function<void()>& step) {
             truck.Owner().SetActive(true);
             step();
             // Release clears the initialized flag but leaves the constructed one, and destroying
             // a constructed truck runs Dispose again, this time at 10.
             truck.Release();
             truck.Owner().Destroy();
             step();
         },
         {"t.Construct 00", "constructed 10", "t.Initialize 10", "initialized 11", "t.Dispose 11", "disposed 10",
          "t.Dispose 10", "disposed 10", "t.Destroy 10"}},
        {"a pooled copy constructs while inactive",
         [](Truck& truck, const std::function<void()>&) { dynamic_cast<ILifetimePoolable&>(truck).ForceConstruct(); },
         {"t.Construct 00", "constructed 10"}},
    };
    for (const Case& each : cases) {
        Truck& truck = Spawn("t", false);
        // The case may destroy its truck, so a Ref is kept that can be tested before the object is
        // touched again.
        const Ref<Truck> kept = truck;
        Take();
        each.act(truck, [&] { Step(); });
        log.TakeErrors();
        EXPECT_EQ(Take(), each.expected) << each.what;
        if (kept) kept->Owner().Destroy();
        // Lets the destruction finish, and the Take after it drops those lines, because the next
        // case spawns a truck with the same name "t".
        Step();
        Take();
    }
}

TEST_F(BehaviourTest, AReleasedBehaviourPickedAgainIsNotLiveAgain) {
    Truck& truck = Spawn("truck");
    Step();
    truck.Release();
    dynamic_cast<ILifetimePoolable&>(truck).Pick();
    EXPECT_TRUE(truck.IsLifetimeInitialized());
    // Pick sets the flag again but does not put the truck back in the live list, so a set flag is
    // no proof that an instance is listed.
    EXPECT_EQ(Lifetime::GetList<Truck>().Count(), 0);
}

TEST_F(BehaviourTest, AssetsReportBeforeTheyChangeTheirFlag) {
    Setting setting;
    Lifetime::AddConstructedCallback<Setting>(
        [](Setting& each) { Note(each.IsLifetimeInitialized() ? "c 1" : "c 0"); });
    Lifetime::AddInitializedCallback<Setting>(
        [](Setting& each) { Note(each.IsLifetimeInitialized() ? "i 1" : "i 0"); });
    // Disabling an asset that was never enabled writes nothing, and neither does a second enable
    // or disable in a row.
    setting.OnLifetimeDisable();
    setting.OnLifetimeEnable();
    setting.OnLifetimeEnable();
    // Both callbacks run ahead of the hook and see the flag still clear. A behaviour does it the
    // other way round: hook, flag, report.
    EXPECT_THAT(Take(), ElementsAre("c 0", "i 0", "setting.OnInitialize"));
    setting.OnLifetimeDisable();
    setting.OnLifetimeDisable();
    EXPECT_THAT(Take(), ElementsAre("setting.OnDisposed"));
}

TEST_F(BehaviourTest, WaitOfInitializingHoldsARoutineUntilAllAreInitialized) {
    struct Waiter : Component {
        // The result is written through a reference, so the flag has to outlive the routine.
        Routine Run(std::vector<Ref<ILifetime>> lifetimes, bool& done) {
            co_await WaitOfInitializing(lifetimes);
            done = true;
        }
    };
    Waiter& waiter = Scenes::NewObject("waiter").Add<Waiter>();
    bool none = false, both = false;
    // With an empty list the routine runs to its end inside StartRoutine, so the flag is set
    // without a step.
    waiter.StartRoutine(waiter.Run({}, none));
    EXPECT_TRUE(none) << "nothing to wait for";
    Truck& a = Spawn("a");
    Truck& b = Spawn("b", false);
    waiter.StartRoutine(waiter.Run({&a, &b}, both));
    // a is initialized in these frames, but b is inactive and holds the routine back until it is
    // switched on.
    Step(3);
    EXPECT_FALSE(both);
    b.Owner().SetActive(true);
    Step(2);
    EXPECT_TRUE(both);
}

TEST_F(BehaviourTest, APoolHandsOutConstructedCopiesAndPicksThemInTheLatePass) {
    const Template source = TruckTemplate();
    LifetimePool::Pool& pool = LifetimePool::AddPool(source, 10);
    EXPECT_EQ(pool.InPoolCount(), 11) << "a pool of 10 holds 11";
    // Drops the lines written while the pool was filled, so the empty journal after GetInstance
    // shows that handing out a copy runs no hook by itself.
    Take();

    SceneObject& copy = LifetimePool::GetInstance(source, nullptr, Vec3(1, 2, 3), NoRotation);
    EXPECT_TRUE(copy.ActiveSelf());
    EXPECT_FLOAT_EQ(copy.Position().y, 2);
    EXPECT_THAT(Take(), IsEmpty()) << "constructed while waiting, picked later";
    Step();
    EXPECT_THAT(Take(), testing::Contains("Cab.Initialize 10"));

    SceneObject& early = LifetimePool::GetInstance(source, nullptr);
    // This copy goes back before any step has run, so its pending pick must be dropped with it.
    // The other copy is returned by its instance id, which works as well.
    EXPECT_TRUE(LifetimePool::RestoreInstance(early));
    EXPECT_TRUE(LifetimePool::RestoreInstance(copy.GetInstanceID()));
    Step();
    EXPECT_THAT(Take(), testing::Not(testing::Contains("initialized 11"))) << "restored before its pick";
    EXPECT_FALSE(early.ActiveSelf());

    SceneObject& stranger = Scenes::NewObject("stranger");
    // An object or an id that the pool did not hand out is refused, with one logged error for
    // each.
    EXPECT_FALSE(LifetimePool::RestoreInstance(stranger));
    EXPECT_FALSE(LifetimePool::RestoreInstance(12345));
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(BehaviourTest, APoolGrowsWhenItRunsDryAndReplacesDestroyedCopies) {
    const Template source = TruckTemplate();
    LifetimePool::Pool& pool = LifetimePool::AddPool(source, 1);
    ASSERT_EQ(pool.InPoolCount(), 2);
    // A pool of 1 holds two copies, so these two calls empty it and the third has to grow it,
    // which takes its maximum from 1 to 2.
    for (int i = 0; i < 2; i++) LifetimePool::GetInstance(source, nullptr);
    LifetimePool::GetInstance(source, nullptr);
    EXPECT_EQ(pool.MaxObjects(), 2) << "the first time it runs dry it grows by one";

    const Template otherSource("Other", [](SceneObject&) {});
    LifetimePool::Pool& other = LifetimePool::AddPool(otherSource, 1);
    // Copies that wait in the pool are inactive, so the test on the active state spares those
    // already handed out.
    for (SceneObject* each : Scenes::Find("Pool")->Roots())
        if (!each->ActiveSelf()) each->Destroy();
    Step();
    EXPECT_EQ(pool.InPoolCount(), 1) << "one new copy a frame, for the first pool below its extra count";
    // The second pool still counts its two destroyed copies, since nothing has asked it for one
    // yet.
    EXPECT_EQ(other.InPoolCount(), 2);

    // Asking for a copy clears out the two destroyed ones, taking the count from 2 to 0, and the
    // new copy counts as out of the pool.
    SceneObject& fresh = LifetimePool::GetInstance(otherSource, nullptr);
    EXPECT_EQ(other.InPoolCount(), 0) << "the destroyed copies are gone";
    EXPECT_EQ(other.OutOfPoolCount(), 1);
    EXPECT_TRUE(fresh.ActiveSelf());
}

TEST_F(BehaviourTest, AReferencerSwitchesItsAssetsOnAndOffInListOrder) {
    Lifetime::AddInitializedCallback<Setting>([](Setting&) { Note("setting initialized"); });
    Lifetime::AddDisposedCallback<Setting>([](Setting&) { Note("setting disposed"); });
    SceneObject& object = Scenes::NewObject("referencer");
    // Switching the object on is what enables the assets, so the list has to be filled while it is
    // inactive.
    object.SetActive(false);
    auto& referencer = object.Add<LifetimeAssetsReferencer>();
    referencer.lifetimeAssets = {std::make_shared<Setting>(), std::make_shared<Setting>()};
    object.SetActive(true);
    EXPECT_EQ(&LifetimeAssetsReferencer::Instance(), &referencer);
    const std::string& name = TypeOf<Setting>().Name();
    EXPECT_TRUE(log.Contains("Lifetime assets switched on:\n" + name + "\n" + name)) << "one line names them all";
    object.Destroy();
    Step();
    // Each asset finishes its callback and its hook before the next one begins, both when switched
    // on and when switched off.
    EXPECT_THAT(Take(), ElementsAre("setting initialized", "setting.OnInitialize", "setting initialized",
                                    "setting.OnInitialize", "setting disposed", "setting.OnDisposed",
                                    "setting disposed", "setting.OnDisposed"));
}
