/*
 * Checks the life of scene objects and their components: callback order, destruction, hierarchy
 * and poses, searches, templates and routines. Recorder components write Name.Callback lines into
 * the fixture's journal, which the callback tests compare and clear between stages, and Hook runs
 * a test's own code from inside a callback. Two rules run through the tests. Destroy and Remove
 * take effect at the end of a frame, and a Ref turns false once its target is gone, whereas a
 * plain reference must not be used after that.
 */
#include <gmock/gmock.h>

#include "engine/core/exceptions.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "support/recorder.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct IHonk {
    virtual ~IHonk() = default;
};
struct Horn : Component, IHonk {};
struct LoudHorn : Horn {};
struct Wheel : Component {};

/// Runs an action from one of its callbacks.
struct Hook : Component {
    // Each may stay empty; calling an empty std::function throws, hence the tests before the
    // calls. Locals that a test captures by reference must outlive the hook's last callback.
    std::function<void(Hook&)> onFrame, onDisable, onDestroy;
    void OnFrame() override {
        if (onFrame) onFrame(*this);
    }
    void OnDisable() override {
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy(*this);
    }
};

// Compares by the length of the difference, within 0.0001. Angles go through it as plain numbers,
// so 30 and 390 degrees count as different.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(glm::length(actual - expected), 0, 1e-4) << actual.x << ", " << actual.y << ", " << actual.z;
}

}  // namespace

// WithJournal is the first base, so it is destroyed last, and the journal is still there for
// Recorders that write while the rest of the fixture goes down.
class SceneObjectTest : public WithJournal, public EngineTest {
protected:
    /// Car with a Recorder, and under it a Body with a Recorder.
    Template CarTemplate() {
        // The builder runs when the template is instantiated or inspected, not here, and each call
        // of CarTemplate makes a template with an Id of its own.
        return Template("Car", [this](SceneObject& root) {
            root.Add<Recorder>(journal);
            root.AddChild("Body").Add<Recorder>(journal);
        });
    }
};

TEST_F(SceneObjectTest, CallbacksComeInFrameOrderAndDestructionDisablesTheWholeTreeFirst) {
    SceneObject& car = Instantiate(CarTemplate());
    EXPECT_THAT(journal, ElementsAre("Car.OnCreate", "Car.OnEnable", "Body.OnCreate", "Body.OnEnable"));
    journal.clear();

    Step();
    EXPECT_THAT(journal, ElementsAre("Car.OnStart", "Body.OnStart", "Car.OnPhysicsStep", "Body.OnPhysicsStep",
                                     "Car.OnFrame", "Body.OnFrame", "Car.OnLateFrame", "Body.OnLateFrame"));
    journal.clear();

    Ref<SceneObject> body = car.Child(0);
    car.Destroy();
    EXPECT_TRUE(body) << "destruction waits for the frame's end";
    Step();
    EXPECT_THAT(journal,
                ElementsAre("Car.OnPhysicsStep", "Body.OnPhysicsStep", "Car.OnFrame", "Body.OnFrame", "Car.OnLateFrame",
                            "Body.OnLateFrame", "Car.OnDisable", "Body.OnDisable", "Car.OnDestroy", "Body.OnDestroy"));
    EXPECT_FALSE(body);
    EXPECT_THROW(body->Name(), NullReferenceException);
    journal.clear();
    Step();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SceneObjectTest, DisabledComponentsAndInactiveObjectsWaitForTheirCallbacks) {
    SceneObject& object = Scenes::NewObject("Lamp");
    object.SetActive(false);
    auto& recorder = object.Add<Recorder>(journal);
    Step();
    EXPECT_THAT(journal, IsEmpty()) << "an inactive object gets no callbacks, not even OnCreate";

    recorder.SetEnabled(false);
    object.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("Lamp.OnCreate")) << "OnCreate comes with the object, OnEnable with the component";
    // A frame with the component disabled adds nothing; OnStart waits for the first frame after
    // the component is enabled.
    Step();
    recorder.SetEnabled(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("Lamp.OnCreate", "Lamp.OnEnable", "Lamp.OnStart", "Lamp.OnPhysicsStep",
                                     "Lamp.OnFrame", "Lamp.OnLateFrame"));
    journal.clear();

    object.SetActive(false);
    object.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("Lamp.OnDisable", "Lamp.OnEnable")) << "OnCreate and OnStart come once";
}

TEST_F(SceneObjectTest, ObjectsMayBeDestroyedFromInsideTheirCallbacks) {
    SceneObject& first = Scenes::NewObject("First");
    SceneObject& second = Scenes::NewObject("Second");
    SceneObject& third = Scenes::NewObject("Third");
    second.Add<Recorder>(journal);
    third.Add<Recorder>(journal);
    int destroyedCalls = 0;
    auto& hook = first.Add<Hook>();
    // Destroys itself and the next one mid-pass; the next one still gets this frame's callbacks.
    hook.onFrame = [&](Hook& self) {
        self.Owner().Destroy();
        second.Destroy();
        second.Destroy();
    };
    // Destroying more while being destroyed: they go in the same frame's end.
    hook.onDestroy = [&](Hook&) {
        destroyedCalls++;
        third.Destroy();
    };
    const int live = SceneObject::LiveCount();
    Step();
    EXPECT_EQ(destroyedCalls, 1);
    // First, Second and Third are all gone after one frame, though Third was only marked by
    // First's OnDestroy, during the destruction itself.
    EXPECT_EQ(SceneObject::LiveCount(), live - 3);
    EXPECT_EQ(std::ranges::count(journal, "Second.OnFrame"), 1);
    EXPECT_EQ(std::ranges::count(journal, "Second.OnDestroy"), 1);
    EXPECT_EQ(std::ranges::count(journal, "Third.OnDestroy"), 1);
    // One more frame runs with the three gone, and would trip over any list that still held them.
    Step();
}

TEST_F(SceneObjectTest, WhatJoinsAnObjectBeingDestroyedGoesWithItWithoutWaking) {
    const int live = SceneObject::LiveCount();
    SceneObject& parent = Scenes::NewObject("Parent");
    // The new car joins a parent already on its way out: it gets no OnCreate, and so no OnDisable
    // or OnDestroy either, but it must still be freed.
    parent.Add<Hook>().onDisable = [this](Hook& self) { Instantiate(CarTemplate(), self.Owner()); };
    parent.Destroy();
    Step();
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_EQ(SceneObject::LiveCount(), live);
}

TEST_F(SceneObjectTest, DelayedDestructionCountsScaledTime) {
    Ref<SceneObject> object = Scenes::NewObject("Smoke");
    object->Destroy(0.5f);
    // 27 frames of 1/60 second make 0.45, short of the delay; six more make 0.55.
    StepSeconds(0.45f);
    EXPECT_TRUE(object);
    StepSeconds(0.1f);
    EXPECT_FALSE(object);
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
    SceneObject& parent = Scenes::NewObject("Parent");
    // x and z have the same scale, so a child turned about y can keep its world scale of 1 without
    // shear; the -1 on y mirrors.
    parent.SetPosition({10, 0, 0}).SetEulerAngles({0, 90, 0}).SetLocalScale({2, -1, 2});
    SceneObject& child = Scenes::NewObject("Child");
    child.SetPosition({1, 2, 3}).SetEulerAngles({0, 30, 0});

    child.SetParent(parent);
    ExpectNear(child.Position(), {1, 2, 3});
    ExpectNear(child.EulerAngles(), {0, 30, 0});
    ExpectNear(child.WorldScale(), {1, 1, 1});
    EXPECT_EQ(child.Parent().Get(), &parent);

    // Moving the parent carries the child along; a mirrored parent mirrors where the child stands.
    parent.SetPosition({0, 0, 0});
    ExpectNear(child.Position(), {-9, 2, 3});
    // The world offset (-9, 2, 3), turned back by 90 degrees about y, gives (-3, 2, -9); divided
    // by the scale (2, -1, 2) it is (-1.5, -2, -4.5). That is where the child stands in the world
    // once it is detached with its local pose.
    const Vec3 local = child.LocalPosition();
    ExpectNear(parent.ToWorld(local), child.Position());
    ExpectNear(child.ToLocal(child.Position()), {0, 0, 0});

    child.SetParent(nullptr, Keep::LocalPose);
    EXPECT_FALSE(child.Parent());
    ExpectNear(child.Position(), local);
    EXPECT_THROW(parent.SetParent(parent), InvalidOperationException);
}

TEST_F(SceneObjectTest, PoseVersionChangesWhenTheObjectOrAnAncestorMoves) {
    SceneObject& root = Scenes::NewObject("Root");
    SceneObject& leaf = root.AddChild("Leaf");
    const auto before = leaf.PoseVersion();
    // Reading the version must not change it, or a caller comparing versions would see a move
    // where there was none.
    EXPECT_EQ(leaf.PoseVersion(), before);
    root.SetLocalPosition({1, 0, 0});
    const auto moved = leaf.PoseVersion();
    EXPECT_NE(moved, before);
    leaf.SetLocalScale(2);
    EXPECT_NE(leaf.PoseVersion(), moved);
}

TEST_F(SceneObjectTest, FindsChildrenByPathAndComponentsByBaseOrInterface) {
    SceneObject& car = Scenes::NewObject("Car");
    SceneObject& body = car.AddChild("Body");
    SceneObject& door = body.AddChild("Door");
    door.Add<LoudHorn>();
    SceneObject& spare = car.AddChild("Spare");
    spare.Add<Wheel>();
    spare.SetActive(false);

    EXPECT_EQ(car.Find("Body/Door").Get(), &door);
    EXPECT_FALSE(car.Find("Body/Window"));
    EXPECT_EQ(car.FindDescendant("Door").Get(), &door);
    EXPECT_EQ(Scenes::FindObject("Door").Get(), &door);
    EXPECT_FALSE(Scenes::FindObject("Spare")) << "inactive objects are not found by name in the scenes";

    EXPECT_TRUE(car.GetInChildren<IHonk>());
    EXPECT_TRUE(car.GetInChildren<Horn>());
    EXPECT_FALSE(car.Get<Horn>());
    EXPECT_TRUE(door.GetInParent<LoudHorn>());
    EXPECT_FALSE(car.GetInChildren<Wheel>());
    EXPECT_TRUE(car.GetInChildren<Wheel>(Inactive::Include));
    EXPECT_TRUE(spare.GetInChildren<Wheel>()) << "the object a search starts from is always looked at";
    // The horn and the wheel: both derive from Component, and the other objects carry none.
    EXPECT_EQ(car.GetAllInChildren<Component>(Inactive::Include).size(), 2u);
    EXPECT_TRUE(Scenes::FindComponent<IHonk>());
    EXPECT_FALSE(Scenes::FindComponent<Wheel>());
    EXPECT_EQ(Scenes::FindComponents<Wheel>(Inactive::Include).size(), 1u);

    // An index past the end is accepted for a move, here of an only child, while Child(2) below
    // throws for a car with two children.
    door.SetSiblingIndex(5);
    spare.SetSiblingIndex(0);
    EXPECT_EQ(car.Child(0).Name(), "Spare");
    EXPECT_THROW(car.Child(2), OutOfRangeException);
}

TEST_F(SceneObjectTest, TagsLayersAndTheActiveFlagsFollowTheHierarchy) {
    SceneObject& root = Scenes::NewObject("Root");
    root.SetLayer(3);
    SceneObject& child = root.AddChild("Child");
    child.SetTag("Player");
    EXPECT_EQ(child.Layer(), 3);
    root.SetLayerWithChildren(5);
    EXPECT_EQ(child.Layer(), 5);
    EXPECT_EQ(Scenes::FindWithTag("Player").Get(), &child);

    root.SetActive(false);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_FALSE(Scenes::FindWithTag("Player"));
}

TEST_F(SceneObjectTest, RemovedComponentsGoAtTheFrameEnd) {
    SceneObject& object = Scenes::NewObject("Object");
    auto& recorder = object.Add<Recorder>(journal);
    Ref<Recorder> ref = recorder;
    Step();
    journal.clear();
    object.Remove(recorder);
    EXPECT_TRUE(object.Get<Recorder>()) << "it stays, and is called, until the frame's end";
    Step();
    EXPECT_FALSE(ref);
    EXPECT_THAT(journal, ElementsAre("Object.OnPhysicsStep", "Object.OnFrame", "Object.OnLateFrame", "Object.OnDisable",
                                     "Object.OnDestroy"));
    EXPECT_TRUE(object.Components().empty());
}

TEST_F(SceneObjectTest, AnExceptionInACallbackIsLoggedAndTheLoopGoesOn) {
    SceneObject& object = Scenes::NewObject("Faulty");
    // The hook is added before the Recorder on the same object, so the Recorder's OnFrame only
    // shows up if the loop carries on after the exception.
    object.Add<Hook>().onFrame = [](Hook&) { throw InvalidOperationException("wheel came off"); };
    object.Add<Recorder>(journal);
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("wheel came off")));
    EXPECT_EQ(std::ranges::count(journal, "Faulty.OnFrame"), 1);
}

TEST_F(SceneObjectTest, TemplatesAreInspectedWithoutCallbacksAndInstantiatedWithInjection) {
    const Template car = CarTemplate();
    // Inspecting builds the tree outside any scene, so the Recorders the builder adds get no
    // callbacks.
    const SceneObject& specimen = car.Inspect();
    EXPECT_EQ(specimen.ChildCount(), 1);
    EXPECT_TRUE(specimen.Get<Recorder>());
    EXPECT_EQ(&car.Inspect(), &specimen) << "a specimen is built once";
    EXPECT_EQ(specimen.GetScene(), nullptr);
    EXPECT_THAT(journal, IsEmpty());

    const Template copy = car;
    EXPECT_EQ(copy.Id(), car.Id());
    EXPECT_NE(CarTemplate().Id(), car.Id());
    EXPECT_FALSE(Template());

    SceneObject& garage = Scenes::NewObject("Garage");
    garage.SetPosition({0, 0, 10});
    SceneObject& parked = Instantiate(car, {.parent = garage, .position = Vec3(5, 0, 0)});
    EXPECT_EQ(parked.Parent().Get(), &garage);
    // The position is in world space: taken relative to the garage it would give (5, 0, 10).
    ExpectNear(parked.Position(), {5, 0, 0});
    EXPECT_EQ(journal.size(), 4u);

    // A template nested inside another's builder wakes with the whole.
    journal.clear();
    const Template convoy("Convoy", [&](SceneObject& root) { Instantiate(car, root); });
    SceneObject& built = Instantiate(convoy);
    EXPECT_EQ(built.Child(0).Name(), "Car");
    EXPECT_THAT(journal, ElementsAre("Car.OnCreate", "Car.OnEnable", "Body.OnCreate", "Body.OnEnable"));
}

TEST_F(SceneObjectTest, RoutinesStopWhenTheirObjectIsDeactivatedButNotWhenTheComponentIsDisabled) {
    SceneObject& object = Scenes::NewObject("Blinker");
    auto& recorder = object.Add<Recorder>(journal);
    int ticks = 0;
    auto blink = [](int& count) -> Routine {
        for (;;) {
            count++;
            co_await NextFrame();
        }
    };
    RoutineHandle handle = recorder.StartRoutine(blink(ticks));
    EXPECT_EQ(ticks, 1) << "a routine runs up to its first wait at once";
    recorder.SetEnabled(false);
    Step(2);
    // One tick at the start and one in each of two frames, although the component is disabled.
    EXPECT_EQ(ticks, 3);
    object.SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    Step(2);
    EXPECT_EQ(ticks, 3);
    // An inactive object takes no new routine: the handle comes back not running, and a message is
    // logged.
    EXPECT_FALSE(recorder.StartRoutine(blink(ticks)).IsRunning());
    EXPECT_TRUE(log.Contains("inactive"));
}
