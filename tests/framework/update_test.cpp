/*
 * Checks the update lists and the manager that runs them, from the containers underneath up to
 * time scale, shutdown and a timer. The manager tests register tickers that write into one shared
 * journal; a frame clears it, steps the engine and returns what was written, so order, repeats and
 * omissions show in a single comparison. The container tests need no engine and build their
 * entries on the stack.
 */
#include <gmock/gmock.h>

#include "engine/core/frame_time.h"
#include "engine/scene/scene_object.h"
#include "framework/update/engine_components_list.h"
#include "framework/update/engine_list.h"
#include "framework/update/internal_list_extensions.h"
#include "framework/update/time_manager.h"
#include "framework/update/timer.h"
#include "framework/update/updatable_extensions.h"
#include "support/engine_test.h"

using namespace Dunmarrow::TimeManagement;
using namespace Dunmarrow::TimeManagement::UpdatableExtensions;
using namespace Dunmarrow;
using namespace Dunmarrow::LifetimeManagement;
using testing::ElementsAre;

namespace {

/// Writes its name into a journal in each pass, and runs what a test gives it in the per-frame pass.
class Ticker : public Object, public IUpdatable, public IFixedUpdatable, public ILateUpdatable {
public:
    Ticker(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    // The name is written before the callback runs, so a pass is recorded even when the callback
    // throws.
    void OnUpdate() override {
        _journal.push_back(_name);
        if (onUpdate) onUpdate();
    }
    void OnFixedUpdate() override { _journal.push_back(_name + ".fixed"); }
    void OnLateUpdate() override { _journal.push_back(_name + ".late"); }

    std::function<void()> onUpdate;

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

// Gives a constant scale, so the expected product can be worked out by hand.
struct Factor : Object, ITimeScaleModifier {
    explicit Factor(float factor) : factor(factor) {}
    float TimeScale() const override { return factor; }
    float factor;
};

// The test picks the id, which keeps ids (10, 20, 30) distinct from indices (0, 1, 2) in the
// lookups.
struct Entry : IEngineObject {
    explicit Entry(int id) : id(id) {}
    int GetInstanceID() const override { return id; }
    int id;
};

class UpdateManagerTest : public EngineTest {
protected:
    // Each ticker lives in its own allocation, so the returned reference stays valid when a later
    // call makes the vector grow.
    Ticker& Make(const std::string& name) { return *tickers.emplace_back(std::make_unique<Ticker>(journal, name)); }
    std::vector<std::string> Frame() {
        journal.clear();
        Step();
        return journal;
    }

    // Must stay declared before the tickers, which hold a reference to it: members are destroyed
    // in reverse order, so the journal outlives them.
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<Ticker>> tickers;
};

}  // namespace

TEST(EngineList, RemovesBySwapBackAndKeepsTheIdMapTrue) {
    Entry a(10), b(20), c(30);
    EngineInterfacedList<Entry> list;
    for (Entry* entry : {&a, &b, &c}) list.Add(*entry);
    // A duplicate is an ordinary answer for AddUnique but an error for Add.
    EXPECT_FALSE(list.AddUnique(b));
    EXPECT_THROW(list.Add(b), DuplicateKeyException);

    EXPECT_EQ(list.RemoveSwapBack(c), 2) << "the last entry goes without moving anything";
    list.Add(c);
    // From a, b, c the removal at index 0 moves c from index 2 into the gap and leaves b at 1. The
    // id map has to follow the move, or looking up 30 would still give 2.
    EXPECT_EQ(list.RemoveWithIDSwapBack(10), 0);
    EXPECT_EQ(list[0], &c);
    EXPECT_EQ(list.IndexOf(30), 0);
    EXPECT_EQ(list.IndexOf(b), 1);
    EXPECT_EQ(list.RemoveWithIDSwapBack(10), -1);
    // Two entries remain, so 2 is the first index out of range.
    EXPECT_THROW(list.RemoveAtSwapBack(2), OutOfRangeException);
    EXPECT_EQ(list.Count(), 2);
}

TEST(EngineComponentsList, KeepsOneEntryAnObjectAndRefusesBadIndices) {
    std::vector<std::string> journal;
    Ticker a(journal, "a"), b(journal, "b"), c(journal, "c");
    EngineComponentsList<IUpdatable> list({&a, &b, &c});
    EXPECT_FALSE(list.AddUnique(a));
    EXPECT_EQ(list.GetByID(b.GetInstanceID()).Get(), &b);
    EXPECT_THROW(list.RemoveAtWithReorder(3), OutOfRangeException);
    EXPECT_EQ(list.Count(), 3);

    EXPECT_TRUE(list.Remove(a)) << "plain removal keeps the order";
    EXPECT_EQ(list[0].Get(), &b);
    // The list is now b, c, a. Removing b by swap puts a, the last entry, at index 0 and leaves c
    // at 1.
    list.Add(a);
    EXPECT_TRUE(list.RemoveSwapBack(b));
    EXPECT_EQ(list[0].Get(), &a);
    EXPECT_EQ(list[1].Get(), &c);
    EXPECT_FALSE(list.RemoveSwapBack(b));
}

TEST(InternalListExtensions, RemoveAllKeepsOrderAndRandomPicksHandleEmptyLists) {
    std::vector<int> numbers{1, 7, 2, 7, 3, 7};
    EXPECT_EQ(InternalListExtensions::RemoveAll(numbers, 7), 3);
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3));

    std::vector<int*> none;
    EXPECT_EQ(InternalListExtensions::RandomItem(none), nullptr);
    EXPECT_TRUE(InternalListExtensions::GetShuffledList(none).empty());

    // The shuffle must work on a copy. Sorting the result afterwards makes the comparison
    // independent of the random order while still catching lost or repeated items.
    std::vector<int> source{1, 2, 3, 4, 5};
    std::vector<int> shuffled = InternalListExtensions::GetShuffledList(source);
    EXPECT_THAT(source, ElementsAre(1, 2, 3, 4, 5));
    std::ranges::sort(shuffled);
    EXPECT_EQ(shuffled, source);
}

TEST(ListHelper, AddUniqueComparesIdentityNotValue) {
    // Equal text at two addresses: only the pointer already in the list counts as a duplicate.
    std::string first = "same", second = "same";
    std::vector<std::string*> list{&first};
    EXPECT_FALSE(Helper::AddUnique(list, &first));
    EXPECT_TRUE(Helper::AddUnique(list, &second));
}

TEST_F(UpdateManagerTest, CallsEachRegistrantOncePerPassInRegistrationOrder) {
    Ticker& a = Make("a");
    Ticker& b = Make("b");
    EnableUpdates(a);
    EnableUpdates(b);
    // Enabling a second time neither adds a second call nor moves a behind b.
    EnableUpdates(a);
    EnableLateUpdates(b);
    EnableFixedUpdates(a);
    EXPECT_THAT(Frame(), ElementsAre("a.fixed", "a", "b", "b.late"));

    DisableUpdates(a);
    // Disabling a ticker that was never registered must leave the lists as they are.
    DisableUpdates(Make("never enabled"));
    EXPECT_THAT(Frame(), ElementsAre("a.fixed", "b", "b.late"));
}

TEST_F(UpdateManagerTest, ChangesDuringAPassFollowTheIndexLoop) {
    Ticker& a = Make("a");
    Ticker& b = Make("b");
    Ticker& c = Make("c");
    Ticker& late = Make("late");
    for (Ticker* each : {&a, &b, &c}) EnableUpdates(*each);
    // At index 0 the list a, b, c becomes c, b and then c, b, late. The loop goes on with index 1
    // (b) and reaches late at index 2, so c misses this one frame.
    a.onUpdate = [&] {
        DisableUpdates(a);
        EnableUpdates(late);
    };
    // c moved into a's slot, which the pass has left behind; the newcomer joins at the end.
    EXPECT_THAT(Frame(), ElementsAre("a", "b", "late"));
    // With a gone its callback no longer runs, so the list stays as the first frame left it.
    EXPECT_THAT(Frame(), ElementsAre("c", "b", "late"));
}

TEST_F(UpdateManagerTest, LogsARegistrantsExceptionAndGoesOn) {
    Ticker& failing = Make("failing");
    Ticker& next = Make("next");
    failing.onUpdate = [] { throw InvalidOperationException("wheel fell off"); };
    EnableUpdates(failing);
    EnableUpdates(next);
    EXPECT_THAT(Frame(), ElementsAre("failing", "next"));
    EXPECT_THAT(Frame(), ElementsAre("failing", "next"));
    // One error for each of the two frames: throwing does not unregister the ticker.
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(UpdateManagerTest, PlainServicesEachHaveTheirOwnEntry) {
    // These tickers belong to no scene object. If their instance ids clashed, some would be taken
    // for duplicates and the count would fall below 50.
    for (int i = 0; i < 50; i++) EnableLateUpdates(Make("service" + std::to_string(i)));
    EXPECT_EQ(TimeManager::Instance()->LateUpdatables().Count(), 50);
}

TEST_F(UpdateManagerTest, TimeScaleIsTheProductOfTheModifiers) {
    Factor half(0.5f), quarter(0.25f);
    TimeManager::AddTimeScaleModifier(half);
    // The same modifier counts once per registration: 0.5 * 0.5 = 0.25. Each removal takes away
    // one registration, and removing the unregistered quarter changes nothing.
    TimeManager::AddTimeScaleModifier(half);
    EXPECT_FLOAT_EQ(FrameTime::Scale(), 0.25f);
    TimeManager::RemoveTimeScaleModifier(half);
    TimeManager::RemoveTimeScaleModifier(quarter);
    EXPECT_FLOAT_EQ(FrameTime::Scale(), 0.5f);
    TimeManager::RemoveTimeScaleModifier(half);
    EXPECT_FLOAT_EQ(FrameTime::Scale(), 1.f);
}

TEST_F(UpdateManagerTest, AfterQuitNothingRegistersAndModifiersAreIgnored) {
    Ticker& a = Make("a");
    EnableUpdates(a);
    engine.Quit();
    EXPECT_EQ(TimeManager::Instance(), nullptr);
    EXPECT_FALSE(TimeManager::IsRunning());

    Factor half(0.5f);
    TimeManager::AddTimeScaleModifier(half);
    TimeManager::RemoveTimeScaleModifier(half);
    EXPECT_FLOAT_EQ(FrameTime::Scale(), 1.f);
    // After the quit both calls are without effect: b never enters the list and a is not taken
    // out, which the last frame shows.
    EnableUpdates(Make("b"));
    DisableUpdates(a);
    EXPECT_THAT(Frame(), ElementsAre("a")) << "the lists keep what they had";
}

TEST_F(UpdateManagerTest, ARemovalMakesNoManager) {
    Ticker& a = Make("a");
    Factor half(0.5f);
    // Both removals come before anything has registered, and enabling afterwards shows that
    // updates still start normally.
    DisableUpdates(a);
    TimeManager::RemoveTimeScaleModifier(half);
    EXPECT_FALSE(Scenes::FindComponent<TimeManager>()) << "removing from no manager leaves none behind";
    EnableUpdates(a);
    EXPECT_THAT(Frame(), ElementsAre("a"));
}

TEST_F(UpdateManagerTest, ASecondManagerRemovesItself) {
    // Fetched before the rival exists, so the final comparison can tell whether the original was
    // kept.
    TimeManager* first = TimeManager::Instance();
    SceneObject& second = Scenes::NewObject("Another");
    second.Add<TimeManager>();
    Step();
    EXPECT_FALSE(Scenes::FindObject("Another"));
    EXPECT_EQ(TimeManager::Instance(), first);
}

TEST_F(UpdateManagerTest, ATimerOnTheGameClockWaitsWhileTimeStands) {
    auto& timer = Scenes::NewObject("Timer").Add<Timer>(2.f, false);
    int done = 0;
    timer.Done.Add([&](Timer&) { done++; });
    Step();
    // Three seconds would outlast the two-second timer if it ran on real time; at scale 0 it must
    // not advance at all.
    FrameTime::SetScale(0);
    StepSeconds(3);
    EXPECT_FLOAT_EQ(timer.Progress(), 0);
    FrameTime::SetScale(1);
    StepSeconds(2.1f);
    EXPECT_EQ(timer.Status(), TimerStatus::Stopped);
    EXPECT_EQ(done, 1);
    EXPECT_THROW(timer.SetDuration(-1), ArgumentException);
}
