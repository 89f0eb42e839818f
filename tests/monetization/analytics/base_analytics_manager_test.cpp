/*
 * Drives a `BaseAnalyticsManager` through a test subclass and checks how a reported event travels
 * to the adapters and to the `OnEventReported` hook. Events reported before `Initialize` wait and
 * are then sent in order; later ones go out at once. For each event the general parameters are
 * gathered once, passed to the adapters apart from the event's own, and merged with them for the
 * hook. The fixture wires two adapters of different classes and one counting provider, whose
 * running number shows when each gathering took place.
 */
#include "monetization/analytics/base_analytics_manager.h"

#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/reflect/type.h"
#include "monetization/analytics/analytics_interfaces.h"
#include "monetization/analytics/recording_adapter.h"
#include "support/engine_test.h"

using namespace Velmora::Analytics;
using testing::ElementsAre;

namespace {

/// A domain manager that reports what a test tells it, and notes each delivery.
class TestManager final : public BaseAnalyticsManager {
public:
    using BaseAnalyticsManager::ReportEvent;

    struct Delivery {
        std::string name;
        AnalyticsParameters merged;
        std::size_t adapterTypes;
    };
    // Gains one entry per event, however many adapters hear it, even when there are none.
    std::vector<Delivery> delivered;

protected:
    void OnEventReported(const std::string& name, const AnalyticsParameters& merged,
                         const AdapterTypes& adapterTypes) override {
        // Name and parameters are copied, so a test can read them after the call's references are
        // gone; of the type list only the size is kept.
        delivered.push_back({name, merged, adapterTypes.size()});
    }
};

/// A device that says the game runs inside the editor.
class EditorApplication final : public IApplication {
public:
    const std::string& Version() const override { return _text; }
    RuntimePlatform Platform() const override { return RuntimePlatform::Editor; }
    const std::string& BundleId() const override { return _text; }
    const std::string& BuildId() const override { return _text; }
    bool IsDebug() const override { return false; }
    const std::filesystem::path& DataFolder() const override { return _path; }
    const std::filesystem::path& AssetsFolder() const override { return _path; }
    const std::string& DeviceId() const override { return _text; }

private:
    // The getters return references, so their values have to be members; this one string serves
    // the version, the bundle id, the build id and the device id.
    std::string _text = "1.0.0";
    std::filesystem::path _path;
};

}  // namespace

// Both adapters are handed over by address, and they differ in class because `Construct` refuses
// two of the same one.
class BaseAnalyticsManagerTest : public EngineTest {
protected:
    void SetUp() override {
        manager.Construct({&first, &second});
        manager.SetGeneralParameters({&general});
    }

    RecordingAdapter first;
    OtherRecordingAdapter second;
    CountingGeneralParameters general;
    // Declared last so that it is destroyed first, while the adapters and the provider it was
    // given still exist.
    TestManager manager;
};

TEST_F(BaseAnalyticsManagerTest, HoldsEventsUntilStartUpThenSendsThemInOrderWithTheGeneralParametersOfThatMoment) {
    manager.ReportEvent("one", {{"n", 1}});
    // The third argument limits the event to the adapter classes it lists, so `first` never gets
    // "two".
    manager.ReportEvent("two", {{"n", 2}}, {&TypeOf<OtherRecordingAdapter>()});
    manager.ReportEvent("three", {{"n", 3}});
    EXPECT_TRUE(first.events.empty());
    EXPECT_EQ(general.calls, 0);

    Await(manager.Initialize());

    EXPECT_THAT(first.Names(), ElementsAre("one", "three"));
    EXPECT_THAT(second.Names(), ElementsAre("one", "two", "three"));
    // The general parameters come apart from the event's own, and were taken as each event went out.
    EXPECT_EQ(second.events[1].parameters, (AnalyticsParameters{{"n", 2}}));
    // The number is 2 although "one" had already gone to two adapters: the provider is asked per
    // event, not per adapter.
    EXPECT_EQ(second.events[1].general, (AnalyticsParameters{{"calls", 2}}));
    ASSERT_EQ(manager.delivered.size(), 3u);
    EXPECT_EQ(manager.delivered[2].merged, (AnalyticsParameters{{"n", 3}, {"calls", 3}}));

    // Afterwards events go out at once.
    manager.ReportEvent("four", {});
    EXPECT_EQ(first.events.back().name, "four");
}

TEST_F(BaseAnalyticsManagerTest, ASecondFormListSkipsAClassWithoutAnAdapter) {
    Await(manager.Initialize());
    // The provider's class is not an adapter's, so it matches nothing and only `first` is served.
    // The list still reaches the hook whole, hence the 2 below.
    manager.ReportEvent("only", {}, {&TypeOf<CountingGeneralParameters>(), &TypeOf<RecordingAdapter>()});
    EXPECT_THAT(first.Names(), ElementsAre("only"));
    EXPECT_TRUE(second.events.empty());
    ASSERT_EQ(manager.delivered.size(), 1u);
    EXPECT_EQ(manager.delivered[0].adapterTypes, 2u);
}

TEST_F(BaseAnalyticsManagerTest, WithoutAdaptersOrInTheEditorTheManagerStillMergesAndNotes) {
    // Has no adapters, since `Construct` is not called on it.
    TestManager bare;
    bare.SetGeneralParameters({&general});
    Await(bare.Initialize());
    bare.ReportEvent("alone", {{"n", 1}});
    ASSERT_EQ(bare.delivered.size(), 1u);
    EXPECT_EQ(bare.delivered[0].merged, (AnalyticsParameters{{"n", 1}, {"calls", 1}}));

    // From here the fixture's manager has adapters but the platform reads as the editor: `first`
    // stays empty, yet the hook still runs.
    Device::Install(std::make_unique<EditorApplication>());
    Await(manager.Initialize());
    manager.ReportEvent("in_editor", {});
    EXPECT_TRUE(first.events.empty());
    EXPECT_EQ(manager.delivered.size(), 1u);
    // The installed device is static state, so it is taken out again before another test runs.
    Device::Uninstall();
}

TEST_F(BaseAnalyticsManagerTest, AnAdapterThatBreaksIsLoggedAndTheOthersStillHearTheEvent) {
    // A class of its own, so it does not clash with the adapter beside it. The override is private
    // here but still runs, as the call comes through the base class.
    class BrokenAdapter final : public RecordingAdapter {
        void ReportEvent(const std::string&, const AnalyticsParameters&, const AnalyticsParameters&) override {
            throw InvalidOperationException("provider down");
        }
    } broken;
    // Takes the place of the pair from `SetUp`, so naming `second` again is no duplicate.
    manager.Construct({&broken, &second});
    Await(manager.Initialize());
    manager.ReportEvent("level_start", {});
    EXPECT_THAT(second.Names(), ElementsAre("level_start"));
    EXPECT_EQ(manager.delivered.size(), 1u);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("provider down")));
}

TEST_F(BaseAnalyticsManagerTest, TwoAdaptersOfOneClassAreABindingMistake) {
    // A different object of the same class as `first`. Adapters are told apart by class, which is
    // also how an event names its receivers.
    RecordingAdapter again;
    EXPECT_THROW(manager.Construct({&first, &again}), DuplicateKeyException);
}

TEST_F(BaseAnalyticsManagerTest, TheContainerHandsOverEveryBoundAdapterAndGeneralParameterProvider) {
    // Bindings come before `engine.Start()` and resolving after it. The container supplies the
    // adapter and the provider, so the test makes no `Construct` call by hand.
    Engine::Services().Bind<OtherRecordingAdapter>();
    Engine::Services().Bind<CountingGeneralParameters>();
    Engine::Services().Bind<TestManager>();
    engine.Start();
    auto& bound = Engine::Services().Resolve<TestManager>();
    Await(bound.Initialize());
    bound.ReportEvent("bound", {});
    auto& adapter = Engine::Services().Resolve<OtherRecordingAdapter>();
    ASSERT_THAT(adapter.Names(), ElementsAre("bound"));
    // Counts from 1 because the bound provider is a new object, not the fixture's `general`.
    EXPECT_EQ(adapter.events[0].general, (AnalyticsParameters{{"calls", 1}}));
}

TEST(BaseAnalyticsManagerNames, ClassNamesBecomeWordsForTheDebugLine) {
    // A space goes in where a capital follows a small letter, so "TikTokAdapter" gets two, while
    // in "ABGroupConfig" the run "ABG" stays joined and only "pC" is split. Outer blanks are
    // dropped and an empty name stays empty.
    for (auto [name, nice] : {std::pair<std::string_view, std::string_view>{"AdAnalytics", "Ad Analytics"},
                              {"TikTokAdapter", "Tik Tok Adapter"},
                              {"ABGroupConfig", "ABGroup Config"},
                              {" lower ", "lower"},
                              {"", ""}})
        EXPECT_EQ(BaseAnalyticsManager::NicifyName(name), nice) << name;
}
