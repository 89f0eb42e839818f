/*
 * Builds trees of condition data, has the manager turn them into processors, and checks the
 * answers, the notifications and the return of processors to their pools. Data objects are shared
 * pointers made by small helpers; processors are raw pointers that belong to the manager's pools
 * and go back through `Dispose`. The fixture registers the types and binds the manager before a
 * test body runs. Later tests reach the same data classes by other routes: JSON, the table
 * converter and a search by template name.
 */
#include "common/conditions/condition_manager.h"

#include <gmock/gmock.h>

#include "common/conditions/composite_conditions.h"
#include "common/conditions/condition_data_converter.h"
#include "common/conditions/manual_condition.h"
#include "common/conditions/scriptable_condition_data.h"
#include "common/events/composite_disposable.h"
#include "common/register_types.h"
#include "common/tables/parse_field.h"
#include "common/utility/assembly_helper.h"
#include "engine/json/json_serializer.h"
#include "support/engine_test.h"

using namespace Velmora::Conditions;
using testing::ElementsAre;

namespace {

// The test can keep the returned pointer and change `IsMet` after a processor has been built,
// because the processor reads the data when it is asked.
std::shared_ptr<ManualConditionData> Manual(bool isMet) {
    auto data = std::make_shared<ManualConditionData>();
    data->IsMet = isMet;
    return data;
}

// Children may include null, which the composites treat as a condition that is met.
template <class Composite>
std::shared_ptr<Composite> Over(const std::vector<std::shared_ptr<IConditionData>>& children) {
    auto data = std::make_shared<Composite>();
    data->Children = children;
    return data;
}

std::shared_ptr<NotDecoratorConditionData> Not(std::shared_ptr<IConditionData> child) {
    auto data = std::make_shared<NotDecoratorConditionData>();
    data->Child = std::move(child);
    return data;
}

class ConditionManagerTest : public EngineTest {
protected:
    // Runs from the initialiser of `manager`, after the `EngineTest` base is constructed and
    // before the test body. The services own the manager; the fixture only keeps a reference.
    static ConditionManager& Bound() {
        Common::RegisterTypes();
        Engine::Services().Bind<ConditionManager>();
        return Engine::Services().Resolve<ConditionManager>();
    }

    bool IsMet(std::shared_ptr<IConditionData> data) {
        IConditionProcessor* processor = manager.BuildConditionProcessor(std::move(data));
        // The answer is copied before `Dispose`, because afterwards the processor is back in its
        // pool and may be handed out for other data.
        const bool met = processor->IsMet(nullptr);
        processor->Dispose();
        return met;
    }
    // A type without a pool counts as having nothing taken, so a test may ask before or after the
    // first build.
    int Taken(const Type& type) const {
        auto* pool = manager.PoolOf(type);
        return pool ? pool->OccupiedCount() : 0;
    }

    ConditionManager& manager = Bound();
};

}  // namespace

TEST_F(ConditionManagerTest, AnAbsentConditionOrProxyIsAlwaysMet) {
    ConditionDataConfig emptyConfig;
    auto unset = std::make_shared<ScriptableConditionData>();
    auto toEmpty = std::make_shared<ScriptableConditionData>();
    // `Config` is a plain pointer to a local, so the configuration must outlive each use of the
    // proxy. The loop covers null data, a proxy without a configuration and a proxy whose
    // configuration refers to nothing.
    toEmpty->Config = &emptyConfig;
    for (const auto& data : std::vector<std::shared_ptr<IConditionData>>{nullptr, unset, toEmpty})
        EXPECT_TRUE(IsMet(data));

    ConditionDataConfig shared;
    // The referenced condition is false on purpose: an absent one counts as met, so only a false
    // answer proves that the proxy follows its reference.
    shared.Reference = Manual(false);
    auto proxy = std::make_shared<ScriptableConditionData>();
    proxy->Config = &shared;
    EXPECT_FALSE(IsMet(proxy));
}

TEST_F(ConditionManagerTest, CombinesChildrenAsAllAnyAndNot) {
    // With no children, all is true and any is false. A null child counts as met, so all of true
    // and null is true, and the negation of null is false.
    const std::vector<std::pair<std::shared_ptr<IConditionData>, bool>> cases{
        {Over<AllCompositeConditionData>({}), true},
        {Over<AnyCompositeConditionData>({}), false},
        {Over<AllCompositeConditionData>({Manual(true), Manual(false)}), false},
        {Over<AnyCompositeConditionData>({Manual(false), Manual(true)}), true},
        {Over<AllCompositeConditionData>({Manual(true), nullptr}), true},
        {Not(nullptr), false},
        {Not(Over<AnyCompositeConditionData>({})), true},
    };
    for (std::size_t i = 0; i < cases.size(); i++) EXPECT_EQ(IsMet(cases[i].first), cases[i].second) << "case " << i;
}

TEST_F(ConditionManagerTest, ListenersHearTheWholeTreeOncePerLeafReport) {
    auto late = Manual(false), other = Manual(true);
    IConditionProcessor* all = manager.BuildConditionProcessor(Over<AllCompositeConditionData>({late, other}));
    EXPECT_FALSE(all->IsMet(nullptr));
    Velmora::DisposableActions::CompositeDisposable group;
    std::vector<bool> heard;
    all->AddListener([&](bool met) { heard.push_back(met); }, group);

    // Assigning the flag is silent; only `InvokeStateChanged` reports. `late` reports once and
    // `other` once, which makes the two entries in `heard`.
    late->IsMet = true;
    late->InvokeStateChanged();
    other->InvokeStateChanged();
    // Listeners receive the result of the whole tree, not the leaf's own state, and receive it
    // again even if it has not changed: the report from `other` adds a second true.
    EXPECT_THAT(heard, ElementsAre(true, true));

    group.Dispose();
    // The subscription ended with the group while the processor tree is still in use, so a further
    // report must leave `heard` at two entries.
    late->InvokeStateChanged();
    EXPECT_EQ(heard.size(), 2u);
    all->Dispose();
}

TEST_F(ConditionManagerTest, ATreeBuiltAgainTakesTheSameProcessorsFromThePools) {
    // This tree needs two manual processors, one directly under the root and one under the
    // negation.
    auto data = Over<AllCompositeConditionData>({Manual(true), Not(Manual(false))});
    IConditionProcessor* first = manager.BuildConditionProcessor(data);
    auto* firstChild = static_cast<CompositeConditionProcessor*>(first)->Children()[0];
    first->Dispose();
    // Only the root was disposed, so a count of zero shows that it gives its descendants back as
    // well.
    EXPECT_EQ(Taken(TypeOf<ManualConditionProcessor>()), 0);

    IConditionProcessor* second = manager.BuildConditionProcessor(data);
    EXPECT_EQ(second, first);
    EXPECT_EQ(static_cast<CompositeConditionProcessor*>(second)->Children()[0], firstChild);
    // Free and occupied together make 2, not 4: the second build took back what the first had
    // returned instead of making more.
    EXPECT_EQ(manager.PoolOf(TypeOf<ManualConditionProcessor>())->FreeCount() +
                  manager.PoolOf(TypeOf<ManualConditionProcessor>())->OccupiedCount(),
              2);
    second->Dispose();

    // The manager's own `IsMet` leaves no processor for the caller to dispose; the three pools
    // below must show nothing taken.
    EXPECT_TRUE(manager.IsMet(data, nullptr));
    EXPECT_EQ(Taken(TypeOf<AllCompositeConditionProcessor>()), 0);
    EXPECT_EQ(Taken(TypeOf<NotDecoratorConditionProcessor>()), 0);
    EXPECT_EQ(Taken(TypeOf<ManualConditionProcessor>()), 0);
}

namespace {

/// Data that names a processor class that does not fit it.
class Mismatched final : public ConditionData<AllCompositeConditionProcessor> {};
class NotAProcessor final : public Object {};
// Names a class that is no processor at all, whereas the one above names a real processor
// belonging to other data.
class WrongKind final : public ConditionData<NotAProcessor> {};

}  // namespace

TEST_F(ConditionManagerTest, RefusesProcessorsThatDoNotFitTheirData) {
    // Registered so that the registry can make the class, leaving its kind as the reason for the
    // refusal.
    TypeRegistry::Add<NotAProcessor>();
    EXPECT_THROW(manager.BuildConditionProcessor(std::make_shared<Mismatched>()), InvalidCastException);
    EXPECT_THROW(manager.BuildConditionProcessor(std::make_shared<WrongKind>()), InvalidCastException);
}

TEST_F(ConditionManagerTest, ReadsTreesFromJsonByTheirClasses) {
    // The root carries no `$type` because `Read` is told its class; the children are declared by
    // interface and need one. The tree is true and not false, hence met.
    const std::string text = R"({"Children": [
        {"$type": "Velmora.Conditions.ManualConditionData, Game", "IsMet": true},
        {"$type": "Velmora.Conditions.NotDecoratorConditionData, Game",
         "Child": {"$type": "Velmora.Conditions.ManualConditionData, Game", "IsMet": false}}]})";
    auto all = std::make_shared<AllCompositeConditionData>(JsonSerializer().Read<AllCompositeConditionData>(text));
    EXPECT_TRUE(manager.IsMet(all, nullptr));
    EXPECT_EQ(TypeOf<ManualConditionData>().GetShape()->Find("IsMet")->Find<ParseField>()->Value, "ConditionIsMet");
}

namespace {

// Raised by the constructor below, so a value of 0 after a refused conversion proves that no
// object was made.
int madeFromDownload = 0;
/// A class the registry can make that is no condition data; making one would be seen.
struct Counted final : Object {
    Counted() { madeFromDownload++; }
};

}  // namespace

TEST_F(ConditionManagerTest, TheTableConverterChecksTheNamedClassBeforeMakingIt) {
    ConditionDataConverter converter;
    // Without a class name the result is null rather than an error, and the manager takes null as
    // met.
    EXPECT_EQ(converter.ConvertGeneric(), nullptr);
    EXPECT_TRUE(IsMet(converter.ConvertGeneric()));

    converter.ConditionType = TypeOf<ManualConditionData>().Name();
    EXPECT_NE(std::dynamic_pointer_cast<ManualConditionData>(converter.ConvertGeneric()), nullptr);
    // `Convert` gives a raw pointer, so the object needs an owner other than the caller.
    EXPECT_NE(dynamic_cast<ManualConditionData*>(converter.Convert()), nullptr) << "what the table links stays alive";
    EXPECT_NO_THROW(ParseField("Condition", &TypeOf<ConditionDataConverter>())) << "the tables take it as a converter";
    EXPECT_TRUE(converter.CanConvert(TypeOf<IConditionData>()));

    TypeRegistry::Add<Counted>();
    converter.ConditionType = TypeOf<Counted>().Name();
    // A known class of the wrong kind gives a cast error, while an unknown name below gives an
    // argument error. Only one error is logged for the two together.
    EXPECT_THROW(converter.ConvertGeneric(), InvalidCastException);
    EXPECT_EQ(madeFromDownload, 0);

    converter.ConditionType = "Velmora.Conditions.Nothing";
    EXPECT_THROW(converter.ConvertGeneric(), ArgumentException);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST(AssemblyHelper, FindsTheMakeableClassesOfATemplate) {
    Common::RegisterTypes();
    std::vector<std::string> found;
    for (const Type* type : AssemblyHelper::FindGenericImplementations("Velmora.Conditions.CompositeConditionData"))
        found.emplace_back(type->Name());
    EXPECT_THAT(found, testing::UnorderedElementsAre("Velmora.Conditions.AllCompositeConditionData",
                                                     "Velmora.Conditions.AnyCompositeConditionData"));
    // The search takes the bare template name; a name with its arguments filled in is rejected.
    EXPECT_THROW(AssemblyHelper::FindGenericImplementations("Velmora.Conditions.ConditionData<int>"),
                 ArgumentException);
}
