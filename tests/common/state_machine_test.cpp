/*
 * Checks the order in which a state machine exits, enters and announces, and how it treats
 * repeated, overlapping and unknown transitions. A transition makes the new state current, waits
 * for the old one's exit, enters the new one and then raises StateChanged. The states and the
 * fixture's listener write to one shared journal, so a single comparison shows the whole order.
 * The last test fills a GameStateMachine from the service container instead of by hand.
 */
#include "common/fsm/state_machine.h"

#include <gmock/gmock.h>

#include "common/events/observable_extensions.h"
#include "common/fsm/game_state_machine.h"
#include "engine/async/task_completion_source.h"
#include "support/engine_test.h"

using namespace Velmora::FSM;
using namespace Velmora::DisposableActions;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A state that writes its steps and can hold its exit open.
struct Noted : Object, IDefaultState {
    Noted(std::vector<std::string>& journal, std::string name) : journal(&journal), name(std::move(name)) {}
    Task<> OnEnter() override {
        journal->push_back(name + ".enter");
        return CompletedTask();
    }
    Task<> OnExit() override {
        journal->push_back(name + ".exit");
        // Without a source the exit is done at once; a test that sets `exit` decides itself when
        // leaving ends.
        return exit ? exit->GetTask() : CompletedTask();
    }
    std::vector<std::string>* journal;
    std::string name;
    std::optional<TaskCompletionSource<>> exit;
};

// Menu and Road differ only in class, which is what the machine tells its states apart by.
struct Menu : Noted {
    explicit Menu(std::vector<std::string>& journal) : Noted(journal, "Menu") {}
};
struct Road : Noted {
    explicit Road(std::vector<std::string>& journal) : Noted(journal, "Road") {}
};
// Overrides neither step, so entering and leaving it use what the interface provides.
struct Bare : Object, IDefaultState {};

struct Level : Object, IPayloadState<int> {
    Task<> OnEnter(int number) override {
        entered.push_back(number);
        return CompletedTask();
    }
    std::vector<int> entered;
};

class StateMachineTest : public EngineTest {
protected:
    StateMachineTest() {
        // The machine works with the fixture's own object, as CurrentState() returns its address,
        // so the object has to outlive its use there.
        machine.AddState(menu);
        machine.AddState(road);
        changed = AddListener(machine.StateChanged(), [this] { journal.push_back("changed"); });
    }

    // Declared before the states, which keep a pointer to it, and so destroyed after them.
    std::vector<std::string> journal;
    Menu menu{journal};
    Road road{journal};
    StateMachine machine;
    // Declared last, so the subscription goes before the machine it listens to.
    std::shared_ptr<IObserver<>> changed;
};

}  // namespace

TEST_F(StateMachineTest, FirstTransitionEntersAndAnnouncesAndAListenerSeesTheNewState) {
    IState* seen = nullptr;
    auto reader = AddListener(machine.StateChanged(), [&] { seen = machine.CurrentState(); });
    EXPECT_EQ(machine.CurrentState(), nullptr);
    machine.Enter<Menu>();
    EXPECT_THAT(journal, ElementsAre("Menu.enter", "changed"));
    // The listener read CurrentState() during the announcement and already got the new state.
    EXPECT_EQ(seen, &menu);
}

TEST_F(StateMachineTest, EnteringTheCurrentClassDoesNothing) {
    machine.Enter<Menu>();
    journal.clear();
    machine.Enter<Menu>();
    machine.Enter(Menu(journal));  // another object of the class only names it
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(StateMachineTest, TheNewStateIsCurrentWhileTheOldOneExits) {
    machine.Enter<Menu>();
    // Gives Menu an exit that stays open until the test sets its result.
    menu.exit.emplace();
    journal.clear();
    machine.Enter<Road>();
    EXPECT_EQ(machine.CurrentState(), &road);
    EXPECT_THAT(journal, ElementsAre("Menu.exit"));

    menu.exit->TrySetResult();
    // The rest of the transition runs inside TrySetResult, with no frame stepped.
    EXPECT_THAT(journal, ElementsAre("Menu.exit", "Road.enter", "changed"));
}

TEST_F(StateMachineTest, TransitionsAreNotQueued) {
    machine.Enter<Menu>();
    menu.exit.emplace();
    journal.clear();
    machine.Enter<Road>();
    machine.Enter<Menu>();  // exits Road at once, while Menu is still on its way out
    EXPECT_EQ(machine.CurrentState(), &menu);
    menu.exit->TrySetResult();
    // The second transition runs to its end while the first still waits for Menu's exit. Once that
    // is released, the first goes on where it stopped, so Road is entered after Menu.
    EXPECT_THAT(journal, ElementsAre("Menu.exit", "Road.exit", "Menu.enter", "changed", "Road.enter", "changed"));
}

TEST_F(StateMachineTest, EntersTheRegisteredStateNotTheArgument) {
    Menu other(journal);
    machine.Enter(road);
    machine.Enter(other);
    // The argument only picks the class; `other` itself is never made current.
    EXPECT_EQ(machine.CurrentState(), &menu);
}

TEST_F(StateMachineTest, APayloadStateIsEnteredOnceWhateverItIsGivenLater) {
    Level level;
    Bare bare;
    machine.AddState(level);
    machine.AddState(bare);
    machine.Enter<Level>(3);
    // Level is current already, so the 4 is dropped.
    machine.Enter<Level>(4);
    EXPECT_THAT(level.entered, ElementsAre(3));

    machine.Enter<Bare>();  // no steps of its own: done within the call
    EXPECT_EQ(machine.CurrentState(), &bare);
    // One announcement for Level and one for Bare; neither state writes to the journal itself.
    EXPECT_THAT(journal, ElementsAre("changed", "changed"));
}

TEST_F(StateMachineTest, RefusesASecondStateOfAClassAndLogsAMissingOne) {
    Menu second(journal);
    EXPECT_THROW(machine.AddState(second), DuplicateKeyException);

    StateMachine empty;
    empty.Enter<Menu>();
    // A missing state is logged rather than thrown, and the machine stays without a current one.
    EXPECT_EQ(empty.CurrentState(), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("No state of class")));
}

namespace {

struct Boot : Object, IDefaultState {
    Task<> OnEnter() override {
        entered++;
        return CompletedTask();
    }
    int entered = 0;
};
struct Idle : Object, IDefaultState {};

}  // namespace

TEST_F(StateMachineTest, TheGameMachineTakesEveryStateTheContainerHas) {
    Container& services = Engine::Services();
    // The states are bound before Initialize, which takes over those the container has.
    services.Bind<Boot>();
    services.Bind<Idle>();
    services.Bind<GameStateMachine>();
    auto& game = services.Resolve<GameStateMachine>();
    EXPECT_EQ(game.Initialize().Status(), TaskStatus::Succeeded);
    game.Enter<Boot>();
    EXPECT_EQ(services.Resolve<Boot>().entered, 1);
    // A second run adds the same classes again; the failure sits in the task and is thrown by
    // Result().
    EXPECT_THROW(game.Initialize().Result(), DuplicateKeyException);
}
