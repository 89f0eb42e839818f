/*
 * Checks which units a UnitFilter holds, and what it announces as units initialize, gain or lose
 * abilities, and are disposed. Car places units with chosen abilities, Step initializes them, and
 * Listen writes the filter's events into heard in the order they arrive. A filter is filled in two
 * ways: a build takes in units that exist at that moment, and later units enter through their
 * initialization.
 */
#include <gmock/gmock.h>

#include "common/events/composite_disposable.h"
#include "common/events/observable_extensions.h"
#include "framework/lifetime_fixture.h"
#include "framework/units/game_unit.h"
#include "framework/units/identificate_ability.h"
#include "framework/units/unit_filter.h"

using namespace lifetime_test;
using namespace Dunmarrow::UnitFramework;
using namespace Velmora::DisposableActions;
using testing::ElementsAre;
using testing::IsEmpty;
using Velmora::UnitFilter::UnitFilter;
using Velmora::UnitsExtensions::GameUnit;

namespace {

class Follower : public Ability<GameUnit> {};
class Chaser : public Ability<GameUnit> {};
class Siren : public Chaser {};

class UnitFilterTest : public LifetimeTest {
protected:
    UnitFilterTest() {
        // The hub must know an ability class before a filter can ask for it; a class left out here
        // makes Build throw, as a later test shows with Unknown.
        LifetimeTypes::Add<Follower>();
        LifetimeTypes::Add<Chaser>();
        LifetimeTypes::Add<Siren>();
    }

    /// A car with abilities of the given classes on child objects; live at once unless `active` is false.
    template <class... Abilities>
    GameUnit& Car(const std::string& name, bool active = true) {
        // The car is inactive while its ability children are added, so that the unit finds them in
        // place when it comes alive.
        SceneObject& car = Scenes::NewObject(name);
        car.SetActive(false);
        auto& unit = car.Add<GameUnit>();
        (car.AddChild("ability").Add<Abilities>(), ...);
        car.SetActive(active);
        return unit;
    }

    template <class TUnit>
    static std::vector<std::string> Names(const UnitFilter<TUnit>& filter) {
        std::vector<std::string> names;
        for (TUnit* unit : filter) names.push_back(unit->Owner().Name());
        return names;
    }

    /// What the filter announces, as "+name", "-name" and "changed".
    void Listen(UnitFilter<GameUnit>& filter) {
        AddTo(AddListener(filter.ChangedAction(), [this] { heard.push_back("changed"); }), group);
        AddTo(AddListener<GameUnit*>(filter.AddedAction(),
                                     [this](GameUnit* unit) { heard.push_back("+" + unit->Owner().Name()); }),
              group);
        AddTo(AddListener<GameUnit*>(filter.RemovedAction(),
                                     [this](GameUnit* unit) { heard.push_back("-" + unit->Owner().Name()); }),
              group);
    }

    CompositeDisposable group;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(UnitFilterTest, IncludesAccumulateExcludesAndRulesReplace) {
    // No step runs before the filters are built, so these units are constructed but not
    // initialized; the builds still take them in.
    Car<Follower, Chaser>("both");
    Car<Follower>("follower");
    Car<Chaser>("chaser");
    Car<>("bare");
    struct Case {
        const char* what;
        std::function<std::shared_ptr<UnitFilter<GameUnit>>()> build;
        std::vector<std::string> expected;
    };
    // If the Without calls added up, the second case would leave just "bare"; as the later one
    // replaces the earlier, Chaser alone is excluded and "follower" stays.
    const std::vector<Case> cases{
        {"two With calls require both",
         [] { return UnitFilter<>::NewFilter<GameUnit>().With<Follower>().With<Chaser>().Build(nullptr); },
         {"both"}},
        {"the later Without replaces the earlier",
         [] { return UnitFilter<>::NewFilter<GameUnit>().Without<Follower>().Without<Chaser>().Build(nullptr); },
         {"follower", "bare"}},
        {"no lists and no rule hold every unit",
         [] { return UnitFilter<>::NewFilter<GameUnit>().Build(nullptr); },
         {"both", "follower", "chaser", "bare"}},
        {"a rule has the last word",
         [] {
             // Follower leaves "both" and "follower". The first rule would reject the two of them;
             // the second takes its place and drops just "both".
             return UnitFilter<>::NewFilter<GameUnit>()
                 .With<Follower>()
                 .WithAdditionalRule([](GameUnit& unit) { return unit.Owner().Name() == "nobody"; })
                 .WithAdditionalRule([](GameUnit& unit) { return unit.Owner().Name() != "both"; })
                 .Build(nullptr);
         },
         {"follower"}},
    };
    for (const Case& each : cases) EXPECT_EQ(Names(*each.build()), each.expected) << each.what;
}

TEST_F(UnitFilterTest, UnitsEnterAsTheyInitializeAndLeaveWhenDisposed) {
    auto filter = UnitFilter<>::NewFilter<GameUnit>().With<Follower>().Build(&group);
    Listen(*filter);
    GameUnit& car = Car<Follower>("car");
    Car<Chaser>("other");
    EXPECT_THAT(heard, IsEmpty()) << "constructed units enter only at a build";
    Step();
    EXPECT_THAT(heard, ElementsAre("changed", "+car")) << "its ability initialized first, and it entered then";
    EXPECT_EQ(filter->First(), &car);

    // Release disposes the unit at once, with no step, and the filter lets it go within the call.
    car.Release();
    EXPECT_THAT(heard, ElementsAre("changed", "+car", "changed", "-car"));
    car.Release();
    EXPECT_EQ(heard.size(), 4u) << "leaving twice raises nothing";
}

TEST_F(UnitFilterTest, ABuildTakesInConstructedUnitsAtOnce) {
    Car<Follower>("initialized");
    Step();
    Car<Follower>("constructed");
    auto filter = UnitFilter<>::NewFilter<GameUnit>().With<Follower>().Build(nullptr);
    EXPECT_THAT(Names(*filter), ElementsAre("initialized", "constructed"));
}

TEST_F(UnitFilterTest, ABaseClassCountsOnlyOnceSomethingHasLookedItUp) {
    GameUnit& car = Car<Siren>("police");
    Step();
    auto filter = UnitFilter<>::NewFilter<GameUnit>().With<Chaser>().Build(nullptr);
    EXPECT_EQ(filter->Count(), 0);
    // The car carries a Siren, which the filter does not count as a Chaser before this lookup has
    // found it. The car is then released and picked so that it enters the filter anew, and the
    // count goes from 0 to 1.
    ASSERT_NE(car.GetAbility<Chaser>(), nullptr);
    car.Release();
    dynamic_cast<ILifetimePoolable&>(car).Pick();
    EXPECT_EQ(filter->Count(), 1);
}

TEST_F(UnitFilterTest, AddingOrRemovingAnAbilityRetestsTheUnit) {
    auto filter = UnitFilter<>::NewFilter<GameUnit>().With<Follower>().Build(nullptr);
    GameUnit& car = Car<>("car");
    Step();
    Listen(*filter);
    car.AddAbility<Follower>();
    // The second call finds the class already present, so it announces nothing.
    car.AddAbility<Follower>();
    EXPECT_THAT(heard, ElementsAre("changed", "+car"));
    car.RemoveAbility<Follower>();
    EXPECT_THAT(heard, ElementsAre("changed", "+car", "changed", "-car"));
}

TEST_F(UnitFilterTest, DisposingTheGroupStopsTheFilter) {
    CompositeDisposable owner;
    auto filter = UnitFilter<>::NewFilter<GameUnit>().Build(&owner);
    // The filter object lives on through the shared pointer; what ends is its listening, so the
    // later car does not get in.
    owner.Dispose();
    Car<>("late");
    Step();
    EXPECT_EQ(filter->Count(), 0);
}

TEST_F(UnitFilterTest, AfterQuitAFilterIsEmptyAndHearsNothing) {
    Car<Follower>("car");
    engine.Quit();
    auto filter = UnitFilter<>::NewFilter<GameUnit>().With<Follower>().Build(nullptr);
    EXPECT_EQ(filter->Count(), 0);
}

TEST_F(UnitFilterTest, AFilterOfAClassTheHubDoesNotKnowFailsAndLeavesNothingRegistered) {
    struct Unknown : Ability<GameUnit> {};
    EXPECT_THROW(UnitFilter<>::NewFilter<GameUnit>().With<Unknown>().Build(nullptr), KeyNotFoundException);
    // The failed build must leave no listener behind; a car that is constructed and initialized
    // now would reach it.
    Car<>("car");
    Step();
}

TEST_F(UnitFilterTest, AnIdentifiedCarNamesItselfByItsIdentifier) {
    using Velmora::UnitsExtensions::Abilities::IdentificateAbility;
    // No step runs, so the identifier must already be there once the car has been activated.
    GameUnit& car = Car<IdentificateAbility>("car");
    const auto* id = car.GetAbility<IdentificateAbility>();
    EXPECT_EQ(id->ToString().size(), 36u);
    EXPECT_EQ(id->ToString(), id->ID().Text());
}
