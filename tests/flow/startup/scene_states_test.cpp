/*
 * Exercises a machine that shows one panel at a time and changes panels when a transition fires.
 * Entering a state switches its object on and leaving switches it off, and the transitions of a
 * state are enabled while it is the current one. The fixture wires a menu and a shop under one
 * inactive root and then wakes it; the tests call Init, tap transitions, and compare the current
 * state with the panels that are on.
 */
#include "engine/scene/scene_object.h"
#include "flow/startup/scene_states/state.h"
#include "flow/startup/scene_states/state_machine.h"
#include "flow/startup/scene_states/transition.h"
#include "support/engine_test.h"

namespace {

using namespace Game::SceneStates;

/// A transition that fires when told to, and only while it is enabled.
class TapTransition final : public Transition {
public:
    // A tap on a disabled transition ends here, so the machine does not hear from a state that is
    // not current.
    void Tap() {
        if (IsEnabled()) OnTriggered();
    }
};

class PanelState final : public State {};

// Opens the list of states, so that the tests can fill it, empty it and put it back.
class Screens final : public StateMachine {
public:
    using StateMachine::_states;
};

/// Three panels: the menu leads to the shop and to nowhere, the shop leads back to the menu.
class SceneStatesTest : public EngineTest {
protected:
    // No state is entered by the end of this setup. The test that empties the list before its
    // first Init relies on that.
    void SetUp() override {
        engine.Start();
        SceneObject& root = Scenes::NewObject("Screens");
        root.SetActive(false);
        machine = &root.Add<Screens>();
        menu = &AddState(root, "Menu");
        shop = &AddState(root, "Shop");
        toShop = &AddTransition(*menu, shop);
        toNowhere = &AddTransition(*menu, nullptr);
        toMenu = &AddTransition(*shop, menu);
        // The menu is first in the list, which makes it the state that Init enters.
        machine->_states = {*menu, *shop};
        root.SetActive(true);
    }

    // The panel starts switched off, so finding it on later shows that the machine entered its
    // state.
    static PanelState& AddState(SceneObject& root, std::string name) {
        SceneObject& panel = root.AddChild(std::move(name));
        panel.SetActive(false);
        return panel.Add<PanelState>();
    }
    // The transition sits on the panel's own object and is also listed in the state. The target
    // may be null, which means leaving for no state.
    static TapTransition& AddTransition(State& from, State* to) {
        auto& transition = from.Owner().Add<TapTransition>();
        transition.TargetState = to;
        from.Transitions.emplace_back(transition);
        return transition;
    }

    Screens* machine = nullptr;
    PanelState* menu = nullptr;
    PanelState* shop = nullptr;
    TapTransition* toShop = nullptr;
    TapTransition* toNowhere = nullptr;
    TapTransition* toMenu = nullptr;
};

TEST_F(SceneStatesTest, StartsInTheFirstStateOnceAndSwitchesByTransitions) {
    machine->Init();
    machine->Init();
    EXPECT_EQ(machine->CurrentState().Get(), menu);
    EXPECT_TRUE(menu->Owner().ActiveSelf());
    EXPECT_FALSE(shop->Owner().ActiveSelf());

    toMenu->Tap();
    EXPECT_EQ(machine->CurrentState().Get(), menu) << "a state that is not current cannot leave";

    toShop->Tap();
    EXPECT_EQ(machine->CurrentState().Get(), shop);
    EXPECT_FALSE(menu->Owner().ActiveSelf());
    EXPECT_TRUE(shop->Owner().ActiveSelf());
    EXPECT_FALSE(toShop->IsEnabled());
    EXPECT_TRUE(toMenu->IsEnabled());

    toMenu->Tap();
    EXPECT_EQ(machine->CurrentState().Get(), menu);
    EXPECT_TRUE(menu->Owner().ActiveSelf());
}

TEST_F(SceneStatesTest, ATransitionWithoutATargetLeavesTheStateForNone) {
    machine->Init();
    // The menu goes off and nothing comes on, so CurrentState alone does not tell whether a panel
    // is showing.
    toNowhere->Tap();
    EXPECT_FALSE(menu->Owner().ActiveSelf());
    EXPECT_FALSE(shop->Owner().ActiveSelf());
    EXPECT_EQ(machine->CurrentState().Get(), menu) << "the state just left is still named";
}

TEST_F(SceneStatesTest, AMachineWithoutStatesStaysUninitializedAndAGoneMachineHearsNothing) {
    // Takes the list out and leaves an empty one behind; the saved copy goes back in below.
    std::vector<Ref<State>> states = std::exchange(machine->_states, {});
    machine->Init();
    EXPECT_FALSE(machine->CurrentState());
    machine->_states = states;
    machine->Init();
    EXPECT_EQ(machine->CurrentState().Get(), menu) << "an empty list did not count as initialized";

    // The panels outlive the machine; their transitions reach nobody.
    SceneObject& menuPanel = menu->Owner();
    // Moving the menu panel to another parent keeps it, and the transition on it, alive when the
    // machine's object is destroyed.
    menuPanel.SetParent(Scenes::NewObject("Elsewhere"));
    machine->Owner().Destroy();
    Step();
    EXPECT_FALSE(toShop->Triggered().HasListeners());
}

}  // namespace
