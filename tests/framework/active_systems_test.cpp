/*
 * Drives active units, active abilities and passive abilities through a running engine and checks
 * when each of them counts as active. The fixture registers the test types and starts the engine,
 * and the first scene load makes three system objects that tests look up by name. Car builds a
 * unit with its abilities on child objects; the tests then add or remove activators and
 * deactivators and step frames to see the effect.
 */
#include <gmock/gmock.h>

#include "framework/lifetime_fixture.h"
#include "framework/units/active_extensions.h"
#include "framework/units/game_unit.h"
#include "framework/units/passive_system.h"

using namespace lifetime_test;
using namespace Dunmarrow::UnitFramework;
using Velmora::UnitsExtensions::GameUnit;

namespace {

class PoliceUnit final : public Unit<PoliceUnit>, public IActiveUnit {};

class Beacon : public Ability<GameUnit>, public IPassiveAbility {
public:
    void PassiveAct() override {
        acts++;
        if (fail) throw InvalidOperationException("bulb blown");
    }
    int acts = 0;
    bool fail = false;
};

class Turbo : public Ability<GameUnit>, public IActiveAbility {};

class ActiveSystemsTest : public LifetimeTest {
protected:
    ActiveSystemsTest() {
        LifetimeTypes::Add<PoliceUnit>();
        LifetimeTypes::Add<Beacon>();
        LifetimeTypes::Add<Turbo>();
        Scenes::Register("Street", {});
        // The hooks go in before the engine starts, so that the first scene load already runs
        // them.
        Framework::InstallLoadHooks();
        engine.Start();
    }

    template <class U, class... Abilities>
    U& Car(const std::string& name) {
        SceneObject& car = Scenes::NewObject(name);
        // The object stays inactive while the unit and its ability children are added, so the unit
        // is switched on with its whole set in place.
        car.SetActive(false);
        U& unit = car.Add<U>();
        (car.AddChild(name + " ability").Add<Abilities>(), ...);
        car.SetActive(true);
        Step();
        return unit;
    }
};

}  // namespace

TEST_F(ActiveSystemsTest, TheFirstSceneLoadMakesTheSystems) {
    for (const char* name : {"PassiveSystem", "ActiveUnitSystem", "ActiveAbilitySystem"})
        EXPECT_TRUE(Scenes::FindObject(name)) << name;
}

TEST_F(ActiveSystemsTest, AnActiveUnitRunsOnlyWhileSomethingActivatesIt) {
    PoliceUnit& police = Car<PoliceUnit>("police");
    EXPECT_FALSE(police.IsActive());
    SceneObject& chase = Scenes::NewObject("chase");
    ActiveUnitExtensions::AddActivator(police, chase);
    // The same activator added twice counts once: a single removal leaves the unit inactive, and a
    // second one finds nothing to remove.
    ActiveUnitExtensions::AddActivator(police, chase);
    EXPECT_TRUE(police.IsActive());
    EXPECT_TRUE(ActiveUnitExtensions::RemoveActivator(police, chase));
    EXPECT_FALSE(police.IsActive());
    EXPECT_FALSE(ActiveUnitExtensions::RemoveActivator(police, chase));
}

TEST_F(ActiveSystemsTest, PassiveAbilitiesActEachFrameWhileActive) {
    GameUnit& car = Car<GameUnit, Beacon>("car");
    GameUnit& other = Car<GameUnit, Beacon>("other");
    Beacon& beacon = *car.GetAbility<Beacon>();
    Beacon& failing = *other.GetAbility<Beacon>();
    failing.fail = true;
    // Car has already stepped frames by now, so the count need not be zero and only the difference
    // is checked.
    const int acts = beacon.acts;
    Step();
    EXPECT_EQ(beacon.acts, acts + 1) << "a failing ability does not stop the others";
    EXPECT_EQ(log.TakeErrors().size(), 1u);

    beacon.AddDeactivator(Deactivator("parked"));
    Step();
    EXPECT_EQ(beacon.acts, acts + 1);
    // The other beacon still throws in this second step, so its error is taken out of the log as
    // well.
    log.TakeErrors();
}

TEST_F(ActiveSystemsTest, ANewPassiveSystemTakesInTheAbilitiesThatAreActive) {
    GameUnit& car = Car<GameUnit, Beacon>("car");
    Scenes::FindObject("PassiveSystem")->Destroy();
    // Finishes the destruction before the count is read, so the one further act can only come from
    // the new system, which has to find a beacon that was active before it existed.
    Step();
    Beacon& beacon = *car.GetAbility<Beacon>();
    const int before = beacon.acts;
    PassiveSystem::CreateInstance();
    Step();
    EXPECT_EQ(beacon.acts, before + 1);
}

TEST_F(ActiveSystemsTest, AnActiveAbilityIsAvailableWhenOnlyItsOwnComponentHoldsItBack) {
    GameUnit& car = Car<GameUnit, Turbo>("car");
    Turbo& turbo = *car.GetAbility<Turbo>();
    EXPECT_FALSE(turbo.IsActive());
    // Lacking an activator does not make the ability unavailable, but a deactivator from elsewhere
    // does.
    EXPECT_TRUE(ActiveComponentExtensions::IsAvailable(turbo));
    turbo.AddDeactivator(Deactivator("overheated"));
    EXPECT_FALSE(ActiveComponentExtensions::IsAvailable(turbo));
    turbo.RemoveDeactivator(Deactivator("overheated"));

    ActiveComponentExtensions::AddActivator(turbo, Deactivator("boost"));
    EXPECT_TRUE(turbo.IsActive());
    EXPECT_TRUE(ActiveComponentExtensions::IsAvailable(turbo));
}

TEST_F(ActiveSystemsTest, AStoppedAbilitySystemAgreesToEveryRemoval) {
    GameUnit& car = Car<GameUnit, Turbo>("car");
    Turbo& turbo = *car.GetAbility<Turbo>();
    Scenes::FindObject("ActiveAbilitySystem")->Destroy();
    Step();
    // With the system gone, a removal succeeds even for something never added, and adding an
    // activator no longer activates the ability.
    EXPECT_TRUE(ActiveComponentExtensions::RemoveActivator(turbo, Deactivator("never added")));
    ActiveComponentExtensions::AddActivator(turbo, Deactivator("boost"));
    EXPECT_FALSE(turbo.IsActive());
}

TEST_F(ActiveSystemsTest, ADisposedUnitLosesItsEngineObjectActivators) {
    PoliceUnit& police = Car<PoliceUnit>("police");
    ActiveUnitExtensions::AddActivator(police, Scenes::NewObject("chase"));
    ASSERT_TRUE(police.IsActive());
    // Release disposes the unit and Pick initializes the same object again. The chase object is
    // still alive, so it is the disposal that drops the activator.
    police.Release();
    dynamic_cast<ILifetimePoolable&>(police).Pick();
    EXPECT_FALSE(police.IsActive());
}
