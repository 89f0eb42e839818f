/*
 * Checks how a GameUnit gathers abilities, looks them up, switches them on and off, and takes them
 * through construction, initialization and disposal. Part notes its hooks and events and the
 * fixture adds lifetime callbacks, so one shared log gives the order in which they ran, and Take
 * hands it over for comparison. In the usual course Car makes an inactive car, the test places
 * parts and activates it, and Step completes initialization. Release and Pick then put the same
 * unit through a second life.
 */
#include <gmock/gmock.h>

#include "engine/reflect/type_registry.h"
#include "framework/lifetime_fixture.h"
#include "framework/units/game_unit.h"
#include "framework/update/updatable_extensions.h"

using namespace lifetime_test;
using namespace Dunmarrow::UnitFramework;
using testing::ElementsAre;
using Velmora::UnitsExtensions::GameUnit;

namespace {

class IHonk {
public:
    virtual ~IHonk() = default;
};
// The hub knows this interface, but none of the parts on the cars implements it, so lookups for it
// find nothing.
class INeverImplemented : public virtual IAbilityBase {};

/// Notes its hooks, its events and its lifetime reports as "name.What".
class Part : public Ability<GameUnit> {
public:
    // The events are noted besides the hooks below, so a log shows both and their order. The name
    // is read when the event fires, not in the constructor.
    Part() {
        Activated.Add([this](IAbilityBase&) { Note(Name() + ".Activated"); });
        Deactivated.Add([this](IAbilityBase&) { Note(Name() + ".Deactivated"); });
    }
    std::string Name() const { return Owner().Name(); }

protected:
    void Construct() override { Note(Name() + ".Construct"); }
    void Initialize() override { Note(Name() + ".Initialize"); }
    void Dispose() override { Note(Name() + ".Dispose"); }
    void OnActivated() override { Note(Name() + ".OnActivated"); }
    void OnDeactivated() override { Note(Name() + ".OnDeactivated"); }
};
class Wheel : public Part {};
class Horn : public Part, public IHonk {};
class Siren : public Horn {};

/// Turns while it is active, as the game's wheels do.
class TurningWheel : public Part, public Dunmarrow::TimeManagement::IUpdatable {
public:
    void OnUpdate() override { turns++; }
    int turns = 0;

protected:
    // These overrides replace the notes of Part, and they must stay a pair: a wheel that enabled
    // its updates without disabling them later would remain in the update list.
    void OnActivated() override { Dunmarrow::TimeManagement::UpdatableExtensions::EnableUpdates(*this); }
    void OnDeactivated() override { Dunmarrow::TimeManagement::UpdatableExtensions::DisableUpdates(*this); }
};

class UnitsTest : public LifetimeTest {
protected:
    UnitsTest() {
        LifetimeTypes::Add<Wheel>();
        LifetimeTypes::Add<Horn>();
        LifetimeTypes::Add<Siren>();
        LifetimeTypes::Add<INeverImplemented>();
        LifetimeTypes::Add<TurningWheel>();
        const auto Report = [](const char* event) {
            // The callback keeps just the pointer to the event text, which works because string
            // literals, as passed below, last for the whole run.
            return [event](IAbilityBase& ability) { Note(dynamic_cast<Component&>(ability).Owner().Name() + event); };
        };
        Lifetime::AddConstructedCallback<IAbilityBase>(Report(".constructed"));
        Lifetime::AddInitializedCallback<IAbilityBase>(Report(".initialized"));
        Lifetime::AddDisposedCallback<IAbilityBase>(Report(".disposed"));
        Lifetime::AddConstructedCallback<GameUnit>([](GameUnit& unit) { Note(unit.Owner().Name() + ".constructed"); });
        Lifetime::AddInitializedCallback<GameUnit>([](GameUnit& unit) { Note(unit.Owner().Name() + ".initialized"); });
        Lifetime::AddDisposedCallback<GameUnit>([](GameUnit& unit) { Note(unit.Owner().Name() + ".disposed"); });
    }

    /// A car object, inactive until the test has placed its parts.
    SceneObject& Car(const std::string& name = "car") {
        SceneObject& car = Scenes::NewObject(name);
        car.SetActive(false);
        // This listener and the global initialized callback mark different moments: OnInitialized
        // comes before the abilities initialize, "car.initialized" after them.
        car.Add<GameUnit>().OnInitialized.Add([](GameUnit& unit) { Note(unit.Owner().Name() + ".OnInitialized"); });
        return car;
    }
    template <class T = Wheel>
    T& Add(SceneObject& parent, const std::string& name) {
        return parent.AddChild(name).Add<T>();
    }
    static GameUnit& UnitOf(SceneObject& car) { return *car.Get<GameUnit>(); }
};

}  // namespace

TEST_F(UnitsTest, AUnitGathersTheEnabledAbilitiesBelowItButNotThoseOfOtherUnits) {
    SceneObject& car = Car();
    // This wheel sits on the unit's own object, and its name "car" is absent from the expected
    // result: gathering starts with the children.
    car.Add<Wheel>();
    Add(car, "front");
    Add(car, "disabled").SetEnabled(false);
    SceneObject& folded = car.AddChild("folded");
    folded.SetActive(false);
    Add(folded, "spare");
    SceneObject& trailer = car.AddChild("trailer");
    trailer.Add<GameUnit>();
    Add(trailer, "trailer wheel");
    car.SetActive(true);

    std::vector<std::string> names;
    for (IAbility<GameUnit>* ability : UnitOf(car).Abilities()) names.push_back(dynamic_cast<Part&>(*ability).Name());
    EXPECT_THAT(names, ElementsAre("front", "spare"));
}

TEST_F(UnitsTest, AbilitiesReportBeforeTheirUnitInEachStep) {
    SceneObject& car = Car();
    Add(car, "wheel");
    car.SetActive(true);
    // Construction happens within SetActive, while initialization waits for the next step. Take
    // also empties the log, so a check sees just what came after the previous Take.
    EXPECT_THAT(Take(), ElementsAre("wheel.Construct", "wheel.constructed", "car.constructed"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("car.OnInitialized", "wheel.Initialize", "wheel.initialized", "wheel.OnActivated",
                                    "wheel.Activated", "car.initialized"));
    // In disposal the lifetime report comes before the ability's own Dispose hook, whereas at
    // construction and initialization the hook comes first.
    car.Destroy();
    Step();
    // The engine switches the whole car off before it destroys any of it.
    EXPECT_THAT(Take(), ElementsAre("wheel.OnDeactivated", "wheel.Deactivated", "wheel.disposed", "wheel.Dispose",
                                    "car.disposed"));
}

TEST_F(UnitsTest, LookupsAcceptSubclassesAndInterfacesAndRememberWhatTheyFound) {
    SceneObject& car = Car();
    Add(car, "wheel");
    // The siren comes before the horn, so a lookup that took the first match for Horn would return
    // the siren; getting "horn" shows that the exact class wins.
    Add<Siren>(car, "siren");
    Add<Horn>(car, "horn");
    car.SetActive(true);
    GameUnit& unit = UnitOf(car);

    EXPECT_TRUE(unit.HasAbility<Siren>());
    EXPECT_FALSE(unit.HasAbility<Part>()) << "HasAbility reads only the caches";
    EXPECT_EQ(unit.GetAbility<Part>()->Name(), "wheel");
    EXPECT_TRUE(unit.HasAbility<Part>());
    EXPECT_EQ(unit.GetAbility<Horn>()->Name(), "horn") << "exact classes are cached at construction";
    EXPECT_EQ(dynamic_cast<Horn*>(unit.GetAbility<IHonk>())->Name(), "siren") << "the first that implements it";
    EXPECT_EQ(dynamic_cast<Horn*>(unit.GetAbility(TypeOf<Horn>()))->Name(), "horn") << "by exact class";
    EXPECT_EQ(unit.GetAbilities<Horn>().size(), 2u);

    EXPECT_EQ(unit.GetAbility<INeverImplemented>(), nullptr);
    struct Late : Part, INeverImplemented {};
    LifetimeTypes::Add<Late>();
    EXPECT_EQ(unit.GetAbility<INeverImplemented>(), nullptr) << "a type not found stays not found";
}

TEST_F(UnitsTest, RemovingAnAbilityDropsEveryLookupThatLedToIt) {
    SceneObject& car = Car();
    Add<Siren>(car, "siren");
    car.SetActive(true);
    Step();
    GameUnit& unit = UnitOf(car);
    // Both lookups find the siren and are remembered next to its exact class. The removal must
    // clear the three entries, yet it raises AbilityRemoved once.
    ASSERT_NE(unit.GetAbility<Horn>(), nullptr);
    ASSERT_NE(unit.GetAbility<IHonk>(), nullptr);
    int removed = 0;
    unit.AbilityRemoved.Add([&](IAbility<GameUnit>&) { removed++; });

    unit.RemoveAbility<Siren>();
    EXPECT_EQ(unit.GetAbility<Horn>(), nullptr);
    EXPECT_EQ(unit.GetAbility<IHonk>(), nullptr);
    EXPECT_EQ(unit.GetAbility<Siren>(), nullptr);
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(Scenes::FindObject("siren")) << "a gathered ability is not destroyed";
}

TEST_F(UnitsTest, DeactivatorsSwitchTheUnitAndItsAbilitiesOff) {
    SceneObject& car = Car();
    SceneObject& barrier = Scenes::NewObject("barrier");
    Add(car, "wheel");
    Add<Horn>(car, "horn").SetIgnoreUnitDeactivation(true);
    GameUnit& unit = UnitOf(car);
    unit.Activated.Add([](IUnitBase&) { Note("car.Activated"); });
    unit.AddDeactivator(barrier);
    // The same object counts once as a deactivator: a single RemoveDeactivator below is enough to
    // activate the unit again.
    unit.AddDeactivator(barrier);
    car.SetActive(true);
    Step();
    EXPECT_FALSE(unit.IsActive());
    EXPECT_THAT(Take(), testing::Not(testing::Contains("car.Activated")));
    EXPECT_FALSE(unit.GetAbility<Wheel>()->IsActive());
    EXPECT_TRUE(unit.GetAbility<Horn>()->IsActive()) << "it ignores its unit's deactivation";

    unit.RemoveDeactivator(barrier);
    EXPECT_TRUE(unit.IsActive());
    EXPECT_TRUE(unit.GetAbility<Wheel>()->IsActive());
    // The horn was never switched off, so it adds nothing here; the wheel comes back before the
    // unit raises its own event.
    EXPECT_THAT(Take(), ElementsAre("wheel.OnActivated", "wheel.Activated", "car.Activated"));
    unit.AddDeactivator(Deactivator(std::string("parked")));
    EXPECT_EQ(unit.DeactivatorsCount(), 1);
    // Text deactivators are matched by their text: this one is a new object made from "parked",
    // and it removes the one added above.
    unit.RemoveDeactivator(Deactivator("parked"));
    EXPECT_TRUE(unit.IsActive());
}

TEST_F(UnitsTest, AnAbilityFollowsItsObjectAndHandsItsOwnStateToTheAbilitiesBelowIt) {
    SceneObject& car = Car();
    Wheel& axle = Add(car, "axle");
    // The axle object carries axle and sibling, and its child hub carries hubcap, so switching
    // that one object off must reach three abilities.
    SceneObject& hub = car.Find("axle")->AddChild("hub");
    Wheel& hubcap = hub.Add<Wheel>();
    Wheel& sibling = car.Find("axle")->Add<Wheel>();
    SceneObject& folded = car.AddChild("folded");
    folded.SetActive(false);
    Wheel& spare = folded.Add<Wheel>();
    car.SetActive(true);
    Step();
    EXPECT_TRUE(axle.IsActive() && hubcap.IsActive() && sibling.IsActive());
    EXPECT_FALSE(spare.IsActive()) << "an ability whose object is off starts off";
    EXPECT_TRUE(spare.HasDeactivator(folded));
    Take();

    car.Find("axle")->SetActive(false);
    EXPECT_FALSE(axle.IsActive() || hubcap.IsActive() || sibling.IsActive());
    car.Find("axle")->SetActive(true);
    EXPECT_TRUE(axle.IsActive() && hubcap.IsActive() && sibling.IsActive());
    folded.SetActive(true);
    EXPECT_TRUE(spare.IsActive());

    // "brake" is a second reason to be off, next to the state of the object. Switching the axle
    // object off and on lifts just the latter, so hubcap stays inactive.
    hubcap.AddDeactivator(Scenes::NewObject("brake"));
    axle.Owner().SetActive(false);
    axle.Owner().SetActive(true);
    EXPECT_FALSE(hubcap.IsActive()) << "deactivations compose";
}

TEST_F(UnitsTest, ADisposedAbilityKeepsOnlyItsOtherDeactivators) {
    SceneObject& car = Car();
    Wheel& wheel = Add(car, "wheel");
    car.SetActive(true);
    Step();
    const std::string reason = "flat";
    wheel.AddDeactivator(Deactivator(reason));
    wheel.AddDeactivator(Scenes::NewObject("jack"));
    Take();

    // Two deactivators stand before this release and one after the pick: the object "jack" is
    // dropped and the text "flat" stays, so removing "flat" alone activates the wheel.
    UnitOf(car).Release();
    EXPECT_THAT(Take(), ElementsAre("wheel.disposed", "wheel.Dispose", "car.disposed"))
        << "an inactive ability raises nothing when disposed";
    dynamic_cast<ILifetimePoolable&>(UnitOf(car)).Pick();
    EXPECT_FALSE(wheel.IsActive());
    EXPECT_EQ(wheel.DeactivatorsCount(), 1);
    wheel.RemoveDeactivator(Deactivator("flat"));
    EXPECT_TRUE(wheel.IsActive());
    Take();

    UnitOf(car).Release();
    EXPECT_THAT(Take(), ElementsAre("wheel.Deactivated", "wheel.disposed", "wheel.Dispose", "car.disposed"))
        << "disposed while active: the event, not the hook";
    dynamic_cast<ILifetimePoolable&>(UnitOf(car)).Pick();
    Take();
    wheel.Owner().Destroy();
    Step();
    // Destroyed directly, it is switched off by the engine first; the destruction itself raises nothing more.
    EXPECT_THAT(Take(), ElementsAre("wheel.OnDeactivated", "wheel.Deactivated", "wheel.disposed", "wheel.Dispose"));
}

TEST_F(UnitsTest, AddedAbilitiesAreToldToListenersAndGoWithTheUnitsNextDispose) {
    SceneObject& car = Car();
    Add<Horn>(car, "horn");
    Add<Horn>(car, "horn 2");
    car.SetActive(true);
    Step();
    GameUnit& unit = UnitOf(car);
    std::vector<std::string> heard;
    // With true as the last argument the listener is also called at once for the horns already
    // present, in the order they were placed.
    unit.AddAbilityAddedListener<Horn>([&](GameUnit&, Horn& horn) { heard.push_back(horn.Name()); }, true);
    EXPECT_THAT(heard, ElementsAre("horn", "horn 2"));

    Wheel& added = unit.AddAbility<Wheel>();
    EXPECT_EQ(&unit.AddAbility<Wheel>(), &added) << "a present class is returned";
    EXPECT_TRUE(added.IsLifetimeInitialized());
    EXPECT_EQ(added.Name(), "Wheel");
    const Template hornTemplate("Horn", [](SceneObject& root) { root.Add<Horn>(); });
    unit.AddExistedAbility<Horn>(hornTemplate);
    EXPECT_THAT(heard, ElementsAre("horn", "horn 2", "Horn")) << "the exact class is listened to";

    // The count of horns goes from three back to two: the copy made from hornTemplate goes along
    // with the added Wheel, while the horns placed before activation stay.
    unit.Release();
    Step();
    EXPECT_FALSE(Scenes::FindObject("Wheel")) << "run-time additions go when the unit is disposed";
    EXPECT_EQ(unit.GetAbility<Wheel>(), nullptr);
    EXPECT_EQ(unit.GetAbilities<Horn>().size(), 2u);
    Take();
    dynamic_cast<ILifetimePoolable&>(unit).Pick();
    EXPECT_THAT(Take(), testing::Contains("car.OnInitialized"));
}

TEST_F(UnitsTest, AbilitiesJoinAtRunTimeInTheStateOfTheirUnit) {
    SceneObject& car = Car();
    car.SetActive(true);
    Step();
    GameUnit& unit = UnitOf(car);
    EXPECT_EQ(unit.GetAbility<Horn>(), nullptr);

    Horn& loose = car.AddChild("loose").Add<Horn>();
    unit.RegisterAbility(loose);
    // Registering the same ability twice has no further effect, and the list below holds one
    // entry. No step is needed either: the ability is initialized and active when the call
    // returns.
    unit.RegisterAbility(loose);
    EXPECT_EQ(unit.GetAbility<Horn>(), &loose) << "joining clears the type from the lookups that found nothing";
    EXPECT_TRUE(loose.IsLifetimeInitialized() && loose.IsActive());
    EXPECT_EQ(unit.GetAbilities<Horn>().size(), 1u);

    EXPECT_THROW(unit.AddAbility(TypeOf<GameUnit>()), ArgumentException);
    TypeRegistry::Add<Siren>();
    auto& siren = dynamic_cast<Siren&>(unit.AddAbility(TypeOf<Siren>()));
    EXPECT_EQ(siren.Name(), "Siren");

    const Template light("Light", [](SceneObject& root) { root.AddChild("bulb").Add<Wheel>(); });
    // The wheel is not on the root of the copy but on its child "bulb", and the call finds it
    // there.
    Wheel& kept = unit.AddAbilityObject<Wheel>(light);
    // Siren and the light were both added at run time but fare differently: the object made for
    // Siren goes after the release, while the copy stays and its wheel is initialized again by the
    // pick, as is loose.
    unit.Release();
    Step();
    EXPECT_TRUE(Scenes::FindObject("bulb")) << "a copy of a template object stays";
    EXPECT_FALSE(Scenes::FindObject("Siren"));
    dynamic_cast<ILifetimePoolable&>(unit).Pick();
    EXPECT_TRUE(kept.IsLifetimeInitialized() && loose.IsLifetimeInitialized());
}

TEST_F(UnitsTest, AbilitiesLeaveTheUpdateListsWhenTheirLevelIsUnloaded) {
    Scenes::Register("Level", [](Scene& scene) {
        SceneObject& car = scene.Add("car");
        car.Add<GameUnit>();
        car.AddChild("wheel").Add<TurningWheel>();
    });
    // Wheels left over from an unloaded level would add up: if they stayed listed, the count would
    // be 2 at level 1 and 3 at level 2 instead of 1.
    for (int level = 0; level < 3; level++) {
        Scenes::Load("Level");
        Step(3);
        auto* manager = Dunmarrow::TimeManagement::TimeManager::Instance();
        ASSERT_EQ(manager->Updatables().Count(), 1) << "level " << level;
        EXPECT_GT(Scenes::FindComponent<TurningWheel>()->turns, 0);
    }
}
