/*
 * Checks the helpers that switch, search, extend, relabel and empty a tree of scene objects. Each
 * test builds its own small tree under "Car", placing components on the root, on children or on
 * grandchildren to show how far a helper reaches, and switching some objects off to show that this
 * does not hide them.
 */
#include "common/utility/scene_object_extensions.h"

#include <gmock/gmock.h>

#include "common/utility/quorrel_extensions.h"
#include "support/engine_test.h"

using namespace SceneObjectExtensions;

namespace {

struct Wheel : Component {};
// Derives from Wheel, so a search for Wheel also finds it.
struct SpareWheel : Wheel {};
struct Horn : Component {};

using SceneObjectExtensionsTest = EngineTest;

}  // namespace

TEST_F(SceneObjectExtensionsTest, TrySetActiveSaysWhetherTheFlagChanged) {
    SceneObject& car = Scenes::NewObject("Car");
    // A new object is active already, so nothing changes and the answer is false.
    EXPECT_FALSE(TrySetActive(car, true));
    EXPECT_TRUE(TrySetActive(car, false));
    EXPECT_FALSE(TrySetActive(car, false));
    EXPECT_FALSE(car.ActiveSelf());
}

TEST_F(SceneObjectExtensionsTest, FindsComponentsByLowerCaseClassNameAmongChildrenAndInactiveOnes) {
    SceneObject& car = Scenes::NewObject("Car");
    SceneObject& boot = car.AddChild("Boot");
    car.AddChild("Front").Add<Wheel>();
    boot.Add<SpareWheel>();
    boot.SetActive(false);

    EXPECT_EQ(GetChildComponentByName<Wheel>(car, "sparewheel").Get(), boot.Get<SpareWheel>().Get());
    // The class name is lowered before comparing but the wanted name is not, so capitals in it
    // never match.
    EXPECT_EQ(GetChildComponentByName<Wheel>(car, "SpareWheel"), nullptr);
    EXPECT_EQ(GetComponentsInClosestChildren<Wheel>(car).size(), 2u);

    car.AddChild("Roof").AddChild("Rack").Add<Wheel>();
    // The wheel on "Rack" is two levels below the car and is not counted; the count stays at the
    // two on direct children.
    EXPECT_EQ(GetComponentsInClosestChildren<Wheel>(car).size(), 2u);
}

TEST_F(SceneObjectExtensionsTest, GetOrAddAndTryGetInParent) {
    SceneObject& car = Scenes::NewObject("Car");
    Horn& horn = GetOrAddComponent<Horn>(car);
    EXPECT_EQ(&GetOrAddComponent<Horn>(car), &horn);

    Ref<Horn> found;
    // The door has no horn of its own; the search climbs to the car.
    EXPECT_TRUE(TryGetComponentInParent(car.AddChild("Door"), found));
    EXPECT_EQ(found.Get(), &horn);
    EXPECT_FALSE(TryGetComponentInParent(Scenes::NewObject("Lamp"), found));
}

TEST_F(SceneObjectExtensionsTest, LayersAndClearingReachEveryChild) {
    SceneObject& car = Scenes::NewObject("Car");
    SceneObject& door = car.AddChild("Door");
    // Inactive on purpose: the layer must still reach the handle below it.
    door.SetActive(false);
    door.AddChild("Handle");
    SetLayerRecursively(car, 5);
    EXPECT_EQ(door.Child(0).Layer(), 5);

    Quorrel::Extensions::ClearAllChild(car);
    EXPECT_EQ(car.ChildCount(), 1);  // still there until the frame's end
    Step();
    EXPECT_EQ(car.ChildCount(), 0);
}
