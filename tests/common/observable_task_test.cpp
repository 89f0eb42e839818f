/*
 * Checks how an event becomes a task or a disposable subscription. A task from AsTask listens to
 * its action until the action fires or the token is cancelled, and apart from a token cancelled
 * beforehand it settles in a later frame, hence the Step calls before the checks. AddListener
 * gives a subscription that a CompositeDisposable can end together with others, whether it came
 * from a button or from a trigger.
 */
#include <gmock/gmock.h>

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action.h"
#include "common/events/observable_extensions.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

using namespace Velmora::DisposableActions;
using testing::ElementsAre;

namespace {

using ObservableTask = EngineTest;

/// A button as the user interface has it: a component with a click event.
struct ClickSource : Component {
    Event<> onClick;
};

/// An event-trigger component as `EventTriggerObserver` expects one.
struct Trigger : Component {
    enum class Kind { PointerDown, Drag };
    using Data = int;
    struct Entry {
        explicit Entry(Kind kind) : eventID(kind) {}
        Kind eventID;
        Event<const Data&> callback;
    };
    void Fire(Kind kind, int data) {
        // Walks a copy of the list, so a callback may add or remove entries without breaking the
        // loop; the shared pointers keep the entries alive meanwhile.
        for (const auto& entry : std::vector(triggers))
            if (entry->eventID == kind) entry->callback(data);
    }
    std::vector<std::shared_ptr<Entry>> triggers;
};

}  // namespace

TEST_F(ObservableTask, EndsOnceAfterInvokesBeforeTheNextFrameAndLetsGo) {
    DisposableAction<> arrived;
    int ends = 0;
    Task<> task = AsTask(arrived);
    task.Then([&] { ends++; });
    EXPECT_TRUE(arrived.HasListeners());

    arrived.Invoke();
    // A second Invoke in the same frame adds nothing: `ends` stays at 1.
    arrived.Invoke();
    EXPECT_FALSE(task.IsCompleted());  // never inside the Invoke
    Step();
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(arrived.HasListeners());
}

TEST_F(ObservableTask, IsCancelledByItsTokenAndLetsGo) {
    DisposableAction<> arrived;
    CancellationTokenSource early;
    early.Cancel();
    // With the token already cancelled, the task is cancelled on return and leaves no listener
    // behind.
    Task<> before = AsTask(arrived, early.Token());
    EXPECT_EQ(before.Status(), TaskStatus::Canceled);
    EXPECT_FALSE(arrived.HasListeners());

    CancellationTokenSource later;
    Task<> during = AsTask(arrived, later.Token());
    Step();
    later.Cancel();
    // Cancel only marks the token; the next frame ends the task and removes its listener.
    EXPECT_TRUE(arrived.HasListeners());
    Step();
    EXPECT_EQ(during.Status(), TaskStatus::Canceled);
    EXPECT_FALSE(arrived.HasListeners());
}

TEST_F(ObservableTask, EngineEventsAndTriggersGoIntoTheSameGroups) {
    SceneObject& panel = Scenes::NewObject("Panel");
    auto& button = panel.Add<ClickSource>();
    auto& trigger = panel.Add<Trigger>();
    std::vector<std::string> heard;
    CompositeDisposable group;
    AddTo(AddListener(button, [&] { heard.push_back("click"); }), group);
    AddTo(AddListener(trigger, Trigger::Kind::Drag, [&](int data) { heard.push_back(fmt::format("drag {}", data)); }),
          group);
    EXPECT_EQ(trigger.triggers.size(), 1u);

    button.onClick();
    // Only Drag has an entry, so this reaches nobody.
    trigger.Fire(Trigger::Kind::PointerDown, 1);
    trigger.Fire(Trigger::Kind::Drag, 2);
    group.Dispose();
    button.onClick();
    trigger.Fire(Trigger::Kind::Drag, 3);
    EXPECT_THAT(heard, ElementsAre("click", "drag 2"));
    // Disposing the only listener of a kind takes its entry out of the list as well.
    EXPECT_TRUE(trigger.triggers.empty());
    EXPECT_FALSE(button.onClick.HasHandlers());

    // A subscription whose button has gone is disposed safely.
    auto late = AddListener(button, [] {});
    panel.Destroy();
    // Lets the button really go before its subscription is disposed.
    Step();
    late->Dispose();
}
