/*
 * Runs single tutorial steps through the launcher, together with the providers that choose which
 * scene objects a step acts on. A provider takes an optional list of objects and returns another,
 * which is what lets several be chained. A wait is launched from its data and gives back an
 * instruction that runs until the awaited event comes; the tests raise that event by hand, step a
 * few frames and ask whether it still runs. Scene objects are found by tag, while the merge board
 * and its cells are fakes that the tests fill.
 */
#include "features/tutorial/tutorial_instructions.h"

#include "collection/merge/fake_merge_board.h"
#include "collection/merge/merged_car_inventory_item_config.h"
#include "common/yield/yield_instruction_launcher.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "features/tutorial/merge_cell_views.h"
#include "features/tutorial/objects_provider.h"
#include "framework/tags/tag_component.h"
#include "framework/tags/tag_manager.h"
#include "tutorial_fixture.h"

using namespace TutorialTests;
using namespace Velmora::Providers;
using namespace Velmora::YieldInstructions;
using namespace Velmora::YieldInstructions::Default;
using testing::ElementsAre;

namespace {

/// Board cells as the screens would report them: each object shows the item it is given, or nothing.
class FakeCellViews final : public Object, public IMergeCellViews {
public:
    // The order matters: Cells hands the objects out in this order, and an index provider chained
    // behind it counts along it. A null item marks an empty cell.
    std::vector<std::pair<Ref<SceneObject>, const Data::Items::IMergeItemConfig*>> shown;

    std::vector<Ref<SceneObject>> Cells() override {
        std::vector<Ref<SceneObject>> cells;
        for (auto& [object, item] : shown) cells.push_back(object);
        return cells;
    }
    // Compares object addresses, not names. An object that is not in the list gives null, the same
    // answer as an empty cell.
    const Data::Items::IMergeItemConfig* ShownItem(SceneObject& object) override {
        for (auto& [cell, item] : shown)
            if (cell.Get() == &object) return item;
        return nullptr;
    }
};

/// Tagged objects in a scene, the merge board and a launcher of the test's own.
class TutorialInstructionsTest : public TutorialFixture {
protected:
    TutorialInstructionsTest() {
        Engine::Services().BindExisting(board);
        Engine::Services().BindExisting(cells);
        Engine::Services().Bind<Velmora::Tags::TagManager>();
        // No tutorial has been added at this point, so the manager starts with nothing to play and
        // the journal stays out of the way. The launcher is resolved further down because Start is
        // what binds the yield instructions.
        Start();
        Await(Engine::Services().Resolve<Velmora::Tags::TagManager>().Initialize());
        launcher = &Engine::Services().Resolve<IYieldInstructionLauncher>();
    }

    SceneObject& Tagged(const std::string& name, std::shared_ptr<Velmora::Tags::TagConfig> tag) {
        SceneObject& object = Scenes::NewObject(name);
        // Switched off while its parts are added and on again at the end, so that the object
        // becomes active with its tag list already filled.
        object.SetActive(false);
        object.Add<RectTransform>();
        object.Add<::Button>();
        object.Add<Velmora::Tags::TagComponent>().tags = {tag};
        object.SetActive(true);
        return object;
    }
    std::shared_ptr<TagObjectsProvider> ByTag(std::shared_ptr<Velmora::Tags::TagConfig> tag) {
        auto provider = std::make_shared<TagObjectsProvider>();
        provider->TagConfig = std::move(tag);
        // The provider is made by hand and not by the container, so its services have to be
        // injected by hand too. At() builds a provider that is used without this.
        Engine::Services().Inject(*provider);
        return provider;
    }
    static std::shared_ptr<ArrayNumObjectProvider> At(int num) {
        auto provider = std::make_shared<ArrayNumObjectProvider>();
        provider->num = num;
        return provider;
    }
    // No list and an empty list both come out as an empty vector. A test that must tell them apart
    // has to look at the optional itself.
    std::vector<std::string> Names(const Objects& objects) {
        std::vector<std::string> names;
        if (objects)
            for (const Ref<SceneObject>& object : *objects) names.push_back(object->Name());
        return names;
    }

    FakeMergeBoard board;
    FakeCellViews cells;
    IYieldInstructionLauncher* launcher = nullptr;
    std::shared_ptr<Velmora::Tags::TagConfig> button = std::make_shared<Velmora::Tags::TagConfig>("Button");
    std::shared_ptr<Velmora::Tags::TagConfig> other = std::make_shared<Velmora::Tags::TagConfig>("Other");
};

}  // namespace

TEST_F(TutorialInstructionsTest, ProvidersPickTaggedObjectsByIndexInTheOrderTheyAreChained) {
    Tagged("first", button);
    Tagged("second", button);
    SceneObject& third = Tagged("third", button);
    Tagged("elsewhere", other);
    Step();

    // Index 5 lies past the three tagged objects and is brought back to the last one. A negative
    // index is not treated the same way: it throws, even though the list has an element.
    EXPECT_THAT(Names(At(5)->Provide(ByTag(button)->Provide(std::nullopt))), ElementsAre("third"));
    EXPECT_FALSE(At(0)->Provide(std::nullopt));
    EXPECT_THROW(At(-1)->Provide(std::vector<Ref<SceneObject>>{third}), ArgumentException);

    auto include = std::make_shared<IncludeObjectProvider>();
    Engine::Services().Inject(*include);
    // Each provider receives what the one before it returned. Tag then index gives three objects
    // and picks the first. Index then tag starts from no input, passes none on, and the tag
    // provider takes that as no restriction, so all three come back.
    include->providers = {ByTag(button), At(0)};
    EXPECT_THAT(Names(include->Provide(std::nullopt)), ElementsAre("first"));
    include->providers = {At(0), ByTag(button)};
    EXPECT_THAT(Names(include->Provide(std::nullopt)), ElementsAre("first", "second", "third"))
        << "an index of no input is none, and the tag of none is every tagged object";

    // Given a list, the tag provider filters it instead of searching the scene: "third" is passed
    // twice and returned once, and "elsewhere" drops out because it carries the other tag.
    Objects given = std::vector<Ref<SceneObject>>{third, third, Ref<SceneObject>(Scenes::FindObject("elsewhere"))};
    EXPECT_THAT(Names(ByTag(button)->Provide(given)), ElementsAre("third"));
}

TEST_F(TutorialInstructionsTest, AButtonWaitEndsOnTheFirstClickOfAnyOfItsButtons) {
    SceneObject& left = Tagged("left", button);
    SceneObject& right = Tagged("right", button);
    Step();
    auto data = std::make_shared<WaitButtonClickYieldInstructionData>();
    data->ElementProvider = ByTag(button);
    YieldInstruction waiting = launcher->Launch(data);
    Step(3);
    EXPECT_TRUE(waiting.IsRunning());

    // Only the right button is clicked, yet the left one must lose its handler as well, since the
    // wait listens on every button its provider returned.
    right.Get<::Button>()->Click();
    Step(2);
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_FALSE(right.Get<::Button>()->onClick.HasHandlers() || left.Get<::Button>()->onClick.HasHandlers())
        << "every subscription of the step is gone";
}

TEST_F(TutorialInstructionsTest, AnObjectWaitEndsAtOnceWhenTheObjectIsThereAndElseWhenItComes) {
    auto data = std::make_shared<WaitObjectOnSceneYieldInstructionData>();
    data->ElementProvider = ByTag(other);
    YieldInstruction waiting = launcher->Launch(data);
    Step(3);
    EXPECT_TRUE(waiting.IsRunning());
    Tagged("late", other);
    Step(2);
    EXPECT_FALSE(waiting.IsRunning());
    // The same data is launched a second time, so a finished wait must leave nothing behind in it.
    // No frame is stepped here: the object must be found within Launch itself.
    EXPECT_FALSE(launcher->Launch(data).IsRunning()) << "found at the first look";
}

TEST_F(TutorialInstructionsTest, ACellProviderFindsTheCellsThatShowItsItemByIdAmongAllOrAmongThoseGiven) {
    Data::Items::MergedCarInventoryItemConfig small, big, smallAgain;
    // Two separate config objects share one id, so finding both cells shows that items are matched
    // by id and not by address.
    small.Id.Value = smallAgain.Id.Value = "9b4d7e21-3c58-4f0a-8e6d-5a1f2c7b0001";
    big.Id.Value = "9b4d7e21-3c58-4f0a-8e6d-5a1f2c7b0002";
    cells.shown = {{&Scenes::NewObject("Empty"), nullptr},
                   {&Scenes::NewObject("Big"), &big},
                   {&Scenes::NewObject("Small"), &small},
                   {&Scenes::NewObject("SmallToo"), &smallAgain}};
    auto provider = std::make_shared<CellViewItemProvider>();
    provider->itemConfig = &small;
    Engine::Services().Inject(*provider);
    EXPECT_THAT(Names(provider->Provide(std::nullopt)), ElementsAre("Small", "SmallToo"));
    Ref<SceneObject> stranger = &Scenes::NewObject("Stranger");
    // The input holds a matching cell, an object that is no cell and an empty cell; only the first
    // survives. "Small" shows the item too but is not in the input, so it must not be added.
    EXPECT_THAT(Names(provider->Provide(std::vector{cells.shown[3].first, stranger, cells.shown[0].first})),
                ElementsAre("SmallToo"));
    // Chained as the tutorials use it: the second of the cells that show the item.
    auto include = std::make_shared<IncludeObjectProvider>();
    include->providers = {provider, At(1)};
    Engine::Services().Inject(*include);
    EXPECT_THAT(Names(include->Provide(std::nullopt)), ElementsAre("SmallToo"));
}

TEST_F(TutorialInstructionsTest, AMergeWaitIgnoresOtherItemsAndEndsOnTheOneItWants) {
    Data::Items::MergedCarInventoryItemConfig small, big;
    small.Id.Value = "9b4d7e21-3c58-4f0a-8e6d-5a1f2c7b0001";
    big.Id.Value = "9b4d7e21-3c58-4f0a-8e6d-5a1f2c7b0002";
    auto data = std::make_shared<WaitMergeItemsYieldInstructionData>();
    data->MergeItemConfig = &big;
    YieldInstruction waiting = launcher->Launch(data);
    // The wait compares the item carried by the board's event with the one in its data. Small and
    // big differ both in id and in address, so this test does not settle which of the two is
    // compared.
    board.OnMergeItem().Invoke(&small);
    Step(2);
    EXPECT_TRUE(waiting.IsRunning());
    board.OnMergeItem().Invoke(&big);
    Step(2);
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(TutorialInstructionsTest, AnItemThatIsNoMergeItemIsLoggedAndTheStepGoesOn) {
    // An inventory item that does not implement the merge item interface, which is what leads the
    // step into its refusal.
    class Gadget final : public Velmora::Inventory::InventoryItemConfig<void> {};
    Gadget gadget;
    gadget.AssetName = "Gadget";
    auto data = std::make_shared<AddItemToMergeYieldInstructionData>();
    data->Item = &gadget;
    // The refusal is no exception and does not hold up the tutorial: the instruction has already
    // ended when Launch returns, and the error log is the only trace.
    EXPECT_FALSE(launcher->Launch(data).IsRunning());
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre("AddItemToMergeYieldInstruction cant add item Gadget, item config is not IMergeItemConfig"));
}

TEST_F(TutorialInstructionsTest, AnEventWaitEndsOnTheFirstEventOfItsKindOnAnyElement) {
    SceneObject& left = Tagged("left", button);
    SceneObject& right = Tagged("right", button);
    for (SceneObject* object : {&left, &right}) object->Add<EventTrigger>();
    Step();
    auto data = std::make_shared<WaitEventTriggerYieldInstructionData>();
    data->Provider = ByTag(button);
    data->EventTriggerType = EventTrigger::Kind::BeginDrag;
    YieldInstruction waiting = launcher->Launch(data);
    // One event on each element, neither of the awaited kind: a wait that ended on whatever event
    // came first would stop here.
    left.Get<EventTrigger>()->OnPointerDown({});
    right.Get<EventTrigger>()->OnDrag({});
    Step(2);
    EXPECT_TRUE(waiting.IsRunning()) << "events of other kinds";
    right.Get<EventTrigger>()->OnBeginDrag({});
    Step(2);
    EXPECT_FALSE(waiting.IsRunning());
    // The wait puts entries into the trigger list of each element and must remove them from all,
    // including the left one, where no drag ever began.
    EXPECT_TRUE(left.Get<EventTrigger>()->triggers.empty() && right.Get<EventTrigger>()->triggers.empty());
}
