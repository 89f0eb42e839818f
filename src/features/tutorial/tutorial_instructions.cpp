/*
 * Carries out the tutorial steps: each processor reads its step's data and acts on a manager, a
 * scene element or the moving pointer. Inject has to run before Process, because managers and
 * container start as null. Steps that act do their work in one go and end at co_return without
 * suspending. Steps that wait for an event subscribe in Subscribe, and their callback sets
 * _completed, which the base Process polls. The object wait has no event and polls its provider
 * instead.
 */
#include "features/tutorial/tutorial_instructions.h"

#include <string>

#include "collection/garage/drag_control.h"
#include "collection/garage/garage_control.h"
#include "collection/garage/id.h"
#include "collection/merge/merge_item_config.h"
#include "collection/merge/merge_manager.h"
#include "collection/skins/character_skins_manager.h"
#include "common/events/observable_extensions.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "features/tutorial/tutorial_manager.h"
#include "features/tutorial/tutorial_pointer_move.h"
#include "flow/home/home_panel_control.h"
#include "flow/startup/scene_manager.h"
#include "flow/ui/constants.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/inventory_item_config.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/save/progress_interfaces.h"

namespace Velmora::YieldInstructions::Default {

namespace {

// Turns a missing component into an exception that names the object and the part, such as "Shop
// has no button.", so a wrongly set up step can be traced to its element.
template <class T>
T& ComponentOf(SceneObject& object, const char* what) {
    Ref<T> component = object.Get<T>();
    if (!component) throw NullReferenceException(object.Name() + " has no " + what + ".");
    return *component;
}

// Searches the scene at each call and keeps no reference between steps. Inactive objects are
// included, so a pointer that is hidden at the moment is still found.
TutorialPointerMove& ScenePointerMove() {
    Ref<TutorialPointerMove> pointer = Scenes::FindComponent<TutorialPointerMove>(Inactive::Include);
    if (!pointer) throw NullReferenceException("The scene has no moving tutorial pointer.");
    return *pointer;
}

}  // namespace

void AddCurrencyInstructionProcessor::Inject(Injector& inject) {
    YieldInstructionProcessor::Inject(inject);
    inject(_walletManager);
}

Routine AddCurrencyInstructionProcessor::Process() {
    const auto data = Data();
    // A step without a currency gives nothing and still ends normally.
    if (data && data->Currency)
        _walletManager->IncreaseCurrencyAmount(*data->Currency, data->Count,
                                               std::make_shared<Velmora::Analytics::Placement>());
    co_return;
}

void AddItemToMergeInstructionProcessor::Inject(Injector& inject) {
    YieldInstructionProcessor::Inject(inject);
    inject(_mergeManager);
}

Routine AddItemToMergeInstructionProcessor::Process() {
    const auto data = Data();
    // ItemConfig does not tell whether the item can go on the merge board, so the cast decides at
    // run time. A null item fails the cast too and is logged with an empty name.
    if (const auto* item = dynamic_cast<const Data::Items::IMergeItemConfig*>(data->Item))
        _mergeManager->TryBuyMergeItem(data->IsFree, item, data->SlotNum, {});
    else
        Log::Write(LogLevel::Error, "AddItemToMergeYieldInstruction cant add item " +
                                        (data->Item ? data->Item->AssetName : std::string()) +
                                        ", item config is not IMergeItemConfig");
    co_return;
}

// The scroll view and the drag control must both be on the first element found, and both get the
// same state.
Routine ChangeEnableGarageScrollViewInstructionProcessor::Process() {
    SceneObject& object = First(Data()->ElementProvider);
    ComponentOf<ScrollView>(object, "scroll view").SetEnabled(Data()->IsEnable);
    ComponentOf<DragControl>(object, "swipe handler").SetEnabled(Data()->IsEnable);
    co_return;
}

Routine SetTransformPositionInstructionProcessor::Process() {
    const Position3& place = Data()->Position;
    First(Data()->ElementProvider).SetPosition({place.x, place.y, place.z});
    co_return;
}

void UnlokeItemGarageInstructionProcessor::Inject(Injector& inject) {
    YieldInstructionProcessor::Inject(inject);
    inject(_characterSkinsManager);
}

Routine UnlokeItemGarageInstructionProcessor::Process() {
    const auto data = Data();
    const ::Garage::Id* id = data->Item ? data->Item->Extensions.Get<::Garage::Id>() : nullptr;
    // Thrown before anything is unlocked or shown, so a wrong item leaves the collection as it
    // was.
    if (!id) throw KeyNotFoundException("The garage step's item has no car id.");
    const std::string group(Constants::CashChar);
    // A car that is already unlocked skips both the unlock and the refresh of the home panel, so
    // the step can run again without granting twice.
    if (!_characterSkinsManager->IsUnlocked(group, id->Value)) {
        _characterSkinsManager->Unlock(group, id->Value);
        if (Ref<HomePanelControl> home = HomePanelControl::Instance()) home->ButtonState();
    }
    // The garage may have opened on another page (the VIP cars' after a grant): the step's car must be in sight.
    if (Ref<GarageControl> garage = GarageControl::Instance(); garage && garage->IsOpen())
        garage->ShowCashCarPage(id->Value);
    co_return;
}

void WaitMergeItemsInstructionProcessor::Inject(Injector& inject) {
    WaitingInstructionProcessor::Inject(inject);
    inject(_mergeManager);
}

void WaitMergeItemsInstructionProcessor::Subscribe() {
    // The id is taken once, at subscription, and the callback keeps its own copy of the text.
    const std::string wanted = Data()->MergeItemConfig ? Data()->MergeItemConfig->IdText() : std::string();
    _subscription = DisposableActions::AddListener(_mergeManager->OnMergeItem(),
                                                   [this, wanted](const Data::Items::IMergeItemConfig* made) {
                                                       // The event delivers the merge interface, which is
                                                       // cast across to Config to reach the id. A made item
                                                       // that is no Config is ignored, as is one with
                                                       // another id: waiting for "b", a merge that makes
                                                       // "a" changes nothing.
                                                       const auto* config = dynamic_cast<const Configs::Config*>(made);
                                                       if (_completed || !config || config->IdText() != wanted) return;
                                                       _completed = true;
                                                       // Comes last, so the callback touches none of its
                                                       // captures after its own subscription is dropped.
                                                       _subscription->Dispose();
                                                   });
}

void WaitSceneActivateInstructionProcessor::Inject(Injector& inject) {
    WaitingInstructionProcessor::Inject(inject);
    inject(_sceneManager);
}

void WaitSceneActivateInstructionProcessor::Subscribe() {
    const Scripts::Scenes::SceneConfig* wanted = Data()->Scene;
    _subscription = DisposableActions::AddListener(_sceneManager->SceneActivateAction(),
                                                   [this, wanted](const Scripts::Scenes::SceneConfig* scene) {
                                                       // Scenes are matched by address, not by id as merge
                                                       // items are, so the event must deliver the very
                                                       // config object the step refers to.
                                                       if (_completed || scene != wanted) return;
                                                       _completed = true;
                                                       _subscription->Dispose();
                                                   });
}

void HighlightElementInstructionProcessor::Inject(Injector& inject) {
    ElementInstructionProcessor::Inject(inject);
    inject(_tutorialManager);
}

// The step ends as soon as the manager has the element; the highlight stays until something
// removes it, as RemoveHighlightInstructionProcessor does.
Routine HighlightElementInstructionProcessor::Process() {
    SceneObject& object = First(Data()->ElementProvider);
    _tutorialManager->IsolateElement(ComponentOf<RectTransform>(object, "rect transform"), Data()->PointerSide,
                                     Data()->IsMovedElement);
    co_return;
}

void RemoveHighlightInstructionProcessor::Inject(Injector& inject) {
    YieldInstructionProcessor::Inject(inject);
    inject(_tutorialManager);
}

Routine RemoveHighlightInstructionProcessor::Process() {
    _tutorialManager->RemoveIsolation();
    co_return;
}

void SetEnableSavesInstructionProcessor::Inject(Injector& inject) {
    YieldInstructionProcessor::Inject(inject);
    inject(_progressManager);
}

// Only flips the switch. Nothing turns saves back on when the step ends, so a tutorial that holds
// them back needs a later step with IsEnabled set to true.
Routine SetEnableSavesInstructionProcessor::Process() {
    if (Data()->IsEnabled)
        _progressManager->Enable();
    else
        _progressManager->Disable();
    co_return;
}

Routine SetWidgetBlockRaycastsInstructionProcessor::Process() {
    // Writes this one flag and leaves interactable as it is; the next processor does the reverse,
    // so a tutorial can set the two independently.
    ComponentOf<CanvasGroup>(First(Data()->ElementProvider), "canvas group").blocksRaycasts = Data()->BlockRaycasts;
    co_return;
}

Routine SetWidgetInteractableInstructionProcessor::Process() {
    ComponentOf<CanvasGroup>(First(Data()->ElementProvider), "canvas group").interactable = Data()->Interactable;
    co_return;
}

Routine StopTutorialPointerMoveAnimInstructionProcessor::Process() {
    ScenePointerMove().StopMoveAnim();
    co_return;
}

// Starts the movement and ends without waiting for it. With Duration 1 and Loops 3 the next step
// need not wait for the three loops; a step that must follow them needs a wait of its own.
Routine TutorialPointerMoveAnimInstructionProcessor::Process() {
    SceneObject& from = First(Data()->FromElementProvider);
    SceneObject& to = First(Data()->ToElementProvider);
    ScenePointerMove().StartMoveAnim(from, to, Data()->Duration, Data()->Loops);
    co_return;
}

void WaitButtonClickInstructionProcessor::Subscribe() {
    // Drops listeners left from an earlier run, so a repeated step does not hold two sets. The
    // composite must accept new entries after Dispose, as the loop below adds to it.
    _subscriptions.Dispose();
    const ProviderPtr& provider = Data()->ElementProvider;
    // Has to come before Provide, so that the provider has its injected members when it searches.
    // A null provider makes the cast null and is caught by the check below.
    if (auto* object = dynamic_cast<Object*>(provider.get())) _container->Inject(*object);
    Providers::Objects objects = provider ? provider->Provide(std::nullopt) : std::nullopt;
    if (!objects) throw InvalidOperationException("The button step's element provider found nothing.");
    for (const Ref<SceneObject>& object : *objects) {
        Button& button = ComponentOf<Button>(*object, "button");
        // Each button gets its own listener in one shared composite. With three buttons found, a
        // press on any of them completes the step and removes all three listeners.
        DisposableActions::AddTo(DisposableActions::AddListener(button,
                                                                [this] {
                                                                    _completed = true;
                                                                    _subscriptions.Dispose();
                                                                }),
                                 _subscriptions);
    }
}

// Works like the button wait, but listens on each trigger for the one event kind the step names.
// The event's own data is not used; the fact that it happened is enough.
void WaitEventTriggerInstructionProcessor::Subscribe() {
    _subscriptions.Dispose();
    const ProviderPtr& provider = Data()->Provider;
    if (auto* object = dynamic_cast<Object*>(provider.get())) _container->Inject(*object);
    Providers::Objects objects = provider ? provider->Provide(std::nullopt) : std::nullopt;
    if (!objects) throw InvalidOperationException("The event step's provider found nothing.");
    for (const Ref<SceneObject>& object : *objects) {
        EventTrigger& trigger = ComponentOf<EventTrigger>(*object, "event trigger");
        DisposableActions::AddTo(DisposableActions::AddListener(trigger, Data()->EventTriggerType,
                                                                [this](const EventTrigger::Data&) {
                                                                    _completed = true;
                                                                    _subscriptions.Dispose();
                                                                }),
                                 _subscriptions);
    }
}

// Replaces the base Process, so neither Subscribe nor _completed plays a part.
Routine WaitObjectOnSceneInstructionProcessor::Process() {
    // A shared copy, also captured by the check, keeps the provider alive for as long as the wait
    // lasts.
    const ProviderPtr provider = Data()->ElementProvider;
    if (auto* object = dynamic_cast<Object*>(provider.get())) _container->Inject(*object);
    co_await YieldInstructionsUtility::WaitUntil(Launcher(), [provider] {
        if (!provider) return false;
        // Asks afresh at each check, so an object that appears later is noticed. No result and an
        // empty list both mean keep waiting, whereas the button and event steps throw when they
        // get no result.
        Providers::Objects objects = provider->Provide(std::nullopt);
        return objects && !objects->empty();
    });
}

}  // namespace Velmora::YieldInstructions::Default
