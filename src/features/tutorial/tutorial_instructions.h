#pragma once

// The steps that the game's tutorials are written in. An "element" step acts on the first object its provider finds.
// Waiting steps subscribe to something, then wait, through their own launcher, until it has happened once.

#include <memory>

#include "common/events/composite_disposable.h"
#include "common/yield/yield_instruction_processor.h"
#include "common/yield/yield_instructions_utility.h"
#include "engine/core/math.h"
#include "engine/inject/injector.h"
#include "engine/reflect/describe.h"
#include "features/tutorial/event_trigger.h"
#include "features/tutorial/objects_provider.h"
#include "features/tutorial/tutorial_pointer_side.h"

class Container;
class ICharacterSkinsManager;
class ITutorialManager;
namespace Controllers::Merge {
class IMergeManager;
}
namespace Scripts::Scenes {
class ISceneManager;
class SceneConfig;
}  // namespace Scripts::Scenes
namespace Velmora::Currency {
class CurrencyConfig;
class IWalletManager;
}  // namespace Velmora::Currency
namespace Velmora::Inventory {
template <class TItem>
class InventoryItemConfig;
}
namespace Velmora::SaveProgress {
class IProgressManager;
}

namespace Velmora::YieldInstructions::Default {

using ItemConfig = Inventory::InventoryItemConfig<void>;
using ProviderPtr = std::shared_ptr<Providers::IObjectsProvider>;

/// The base of the steps that find elements: the container that injects their providers.
template <class TData>
class ElementInstructionProcessor : public YieldInstructionProcessor<TData> {
public:
    void Inject(Injector& inject) override;

protected:
    SceneObject& First(const ProviderPtr& provider) { return Providers::FirstObject(*_container, provider.get()); }
    Container* _container = nullptr;
};

/// The base of the waiting steps.
template <class TData>
class WaitingInstructionProcessor : public ElementInstructionProcessor<TData> {
protected:
    void OnInitialize() override { _completed = false; }
    /// Subscribes to what the step waits for.
    virtual void Subscribe() = 0;
    Routine Process() override;

    bool _completed = false;
};

class AddCurrencyInstructionProcessor;
/// Gives the player an amount of a currency.
class AddCurrencyYieldInstructionData final : public YieldInstructionData<AddCurrencyInstructionProcessor> {
public:
    Velmora::Currency::CurrencyConfig* Currency = nullptr;
    int Count = 0;
    BOOST_DESCRIBE_CLASS(AddCurrencyYieldInstructionData, (), (Currency, Count), (), ())
};
class AddCurrencyInstructionProcessor final : public YieldInstructionProcessor<AddCurrencyYieldInstructionData> {
public:
    void Inject(Injector& inject) override;
    Routine Process() override;

private:
    Velmora::Currency::IWalletManager* _walletManager = nullptr;
};

class AddItemToMergeInstructionProcessor;
/// Puts an item on the merge board, in a given cell, free or bought as the board's rules decide.
class AddItemToMergeYieldInstructionData final : public YieldInstructionData<AddItemToMergeInstructionProcessor> {
public:
    ItemConfig* Item = nullptr;
    bool IsFree = true;
    int SlotNum = 0;
    BOOST_DESCRIBE_CLASS(AddItemToMergeYieldInstructionData, (), (Item, IsFree, SlotNum), (), ())
};
class AddItemToMergeInstructionProcessor final : public YieldInstructionProcessor<AddItemToMergeYieldInstructionData> {
public:
    void Inject(Injector& inject) override;
    /// An item that is no merge item is logged and skipped.
    Routine Process() override;

private:
    Controllers::Merge::IMergeManager* _mergeManager = nullptr;
};

class ChangeEnableGarageScrollViewInstructionProcessor;
/// Lets the garage's pages be swiped, or holds them still.
class ChangeEnableGarageScrollViewInstructionData final
    : public YieldInstructionData<ChangeEnableGarageScrollViewInstructionProcessor> {
public:
    ProviderPtr ElementProvider;
    bool IsEnable = true;
    BOOST_DESCRIBE_CLASS(ChangeEnableGarageScrollViewInstructionData, (), (ElementProvider, IsEnable), (), ())
};
class ChangeEnableGarageScrollViewInstructionProcessor final
    : public ElementInstructionProcessor<ChangeEnableGarageScrollViewInstructionData> {
public:
    Routine Process() override;
};

/// A place in the world as a tutorial stores it.
struct Position3 {
    float x = 0, y = 0, z = 0;
};
BOOST_DESCRIBE_STRUCT(Position3, (), (x, y, z))

class SetTransformPositionInstructionProcessor;
/// Puts the element at a place in the world.
class SetTransformPositionInstructionData final
    : public YieldInstructionData<SetTransformPositionInstructionProcessor> {
public:
    ProviderPtr ElementProvider;
    Position3 Position;
    BOOST_DESCRIBE_CLASS(SetTransformPositionInstructionData, (), (ElementProvider, Position), (), ())
};
class SetTransformPositionInstructionProcessor final
    : public ElementInstructionProcessor<SetTransformPositionInstructionData> {
public:
    Routine Process() override;
};

class UnlokeItemGarageInstructionProcessor;
/// Gives the player the cash car that the item names, if it is not theirs yet.
class UnlokeItemGarageYieldInstructionData final : public YieldInstructionData<UnlokeItemGarageInstructionProcessor> {
public:
    ItemConfig* Item = nullptr;
    BOOST_DESCRIBE_CLASS(UnlokeItemGarageYieldInstructionData, (), (Item), (), ())
};
class UnlokeItemGarageInstructionProcessor final
    : public YieldInstructionProcessor<UnlokeItemGarageYieldInstructionData> {
public:
    void Inject(Injector& inject) override;
    Routine Process() override;

private:
    ICharacterSkinsManager* _characterSkinsManager = nullptr;
};

class WaitMergeItemsInstructionProcessor;
/// Waits for a merge that makes the item.
class WaitMergeItemsYieldInstructionData final : public YieldInstructionData<WaitMergeItemsInstructionProcessor> {
public:
    ItemConfig* MergeItemConfig = nullptr;
    BOOST_DESCRIBE_CLASS(WaitMergeItemsYieldInstructionData, (), (MergeItemConfig), (), ())
};
class WaitMergeItemsInstructionProcessor final
    : public WaitingInstructionProcessor<WaitMergeItemsYieldInstructionData> {
public:
    void Inject(Injector& inject) override;

protected:
    void Subscribe() override;

private:
    Controllers::Merge::IMergeManager* _mergeManager = nullptr;
    std::shared_ptr<IDisposable> _subscription;
};

class WaitSceneActivateInstructionProcessor;
/// Waits for a scene set to be activated.
class WaitSceneActivateYieldInstructionData final : public YieldInstructionData<WaitSceneActivateInstructionProcessor> {
public:
    Scripts::Scenes::SceneConfig* Scene = nullptr;
    BOOST_DESCRIBE_CLASS(WaitSceneActivateYieldInstructionData, (), (Scene), (), ())
};
class WaitSceneActivateInstructionProcessor final
    : public WaitingInstructionProcessor<WaitSceneActivateYieldInstructionData> {
public:
    void Inject(Injector& inject) override;

protected:
    void Subscribe() override;

private:
    Scripts::Scenes::ISceneManager* _sceneManager = nullptr;
    std::shared_ptr<IDisposable> _subscription;
};

class HighlightElementInstructionProcessor;
/// Raises the element above the dimmed screen and points at it.
class HighlightElementYieldInstructionData final : public YieldInstructionData<HighlightElementInstructionProcessor> {
public:
    ProviderPtr ElementProvider;
    TutorialPointerSide PointerSide = TutorialPointerSide::Bottom;
    bool IsMovedElement = false;
    BOOST_DESCRIBE_CLASS(HighlightElementYieldInstructionData, (), (ElementProvider, PointerSide, IsMovedElement), (),
                         ())
};
class HighlightElementInstructionProcessor final
    : public ElementInstructionProcessor<HighlightElementYieldInstructionData> {
public:
    void Inject(Injector& inject) override;
    Routine Process() override;

private:
    ITutorialManager* _tutorialManager = nullptr;
};

class RemoveHighlightInstructionProcessor;
/// Lowers every raised element and lifts the dimming.
class RemoveHighlightYieldInstructionData final : public YieldInstructionData<RemoveHighlightInstructionProcessor> {
public:
    BOOST_DESCRIBE_CLASS(RemoveHighlightYieldInstructionData, (), (), (), ())
};
class RemoveHighlightInstructionProcessor final
    : public YieldInstructionProcessor<RemoveHighlightYieldInstructionData> {
public:
    void Inject(Injector& inject) override;
    Routine Process() override;

private:
    ITutorialManager* _tutorialManager = nullptr;
};

class SetEnableSavesInstructionProcessor;
/// Holds the saves back while a tutorial hands out things it takes again, and lets them go after.
class SetEnableSavesYieldInstructionData final : public YieldInstructionData<SetEnableSavesInstructionProcessor> {
public:
    bool IsEnabled = true;
    BOOST_DESCRIBE_CLASS(SetEnableSavesYieldInstructionData, (), (IsEnabled), (), ())
};
class SetEnableSavesInstructionProcessor final : public YieldInstructionProcessor<SetEnableSavesYieldInstructionData> {
public:
    void Inject(Injector& inject) override;
    Routine Process() override;

private:
    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
};

class SetWidgetBlockRaycastsInstructionProcessor;
/// Whether the element's part of the screen stops touches.
class SetWidgetBlockRaycastsInstructionData final
    : public YieldInstructionData<SetWidgetBlockRaycastsInstructionProcessor> {
public:
    ProviderPtr ElementProvider;
    bool BlockRaycasts = true;
    BOOST_DESCRIBE_CLASS(SetWidgetBlockRaycastsInstructionData, (), (ElementProvider, BlockRaycasts), (), ())
};
class SetWidgetBlockRaycastsInstructionProcessor final
    : public ElementInstructionProcessor<SetWidgetBlockRaycastsInstructionData> {
public:
    Routine Process() override;
};

class SetWidgetInteractableInstructionProcessor;
/// Whether the element's buttons take presses.
class SetWidgetInteractableInstructionData final
    : public YieldInstructionData<SetWidgetInteractableInstructionProcessor> {
public:
    ProviderPtr ElementProvider;
    bool Interactable = true;
    BOOST_DESCRIBE_CLASS(SetWidgetInteractableInstructionData, (), (ElementProvider, Interactable), (), ())
};
class SetWidgetInteractableInstructionProcessor final
    : public ElementInstructionProcessor<SetWidgetInteractableInstructionData> {
public:
    Routine Process() override;
};

class StopTutorialPointerMoveAnimInstructionProcessor;
/// Ends the gliding pointer.
class StopTutorialPointerMoveAnimYieldInstructionData final
    : public YieldInstructionData<StopTutorialPointerMoveAnimInstructionProcessor> {
public:
    BOOST_DESCRIBE_CLASS(StopTutorialPointerMoveAnimYieldInstructionData, (), (), (), ())
};
class StopTutorialPointerMoveAnimInstructionProcessor final
    : public YieldInstructionProcessor<StopTutorialPointerMoveAnimYieldInstructionData> {
public:
    Routine Process() override;
};

class TutorialPointerMoveAnimInstructionProcessor;
/// Shows a drag from one element to another with the gliding pointer, which goes on by itself.
class TutorialPointerMoveAnimYieldInstructionData final
    : public YieldInstructionData<TutorialPointerMoveAnimInstructionProcessor> {
public:
    ProviderPtr FromElementProvider;
    ProviderPtr ToElementProvider;
    float Duration = 1;
    /// -1 for ever.
    int Loops = -1;
    BOOST_DESCRIBE_CLASS(TutorialPointerMoveAnimYieldInstructionData, (),
                         (FromElementProvider, ToElementProvider, Duration, Loops), (), ())
};
class TutorialPointerMoveAnimInstructionProcessor final
    : public ElementInstructionProcessor<TutorialPointerMoveAnimYieldInstructionData> {
public:
    Routine Process() override;
};

class WaitButtonClickInstructionProcessor;
/// Waits for a press of any of the buttons found.
class WaitButtonClickYieldInstructionData final : public YieldInstructionData<WaitButtonClickInstructionProcessor> {
public:
    ProviderPtr ElementProvider;
    BOOST_DESCRIBE_CLASS(WaitButtonClickYieldInstructionData, (), (ElementProvider), (), ())
};
class WaitButtonClickInstructionProcessor final
    : public WaitingInstructionProcessor<WaitButtonClickYieldInstructionData> {
protected:
    void Subscribe() override;

private:
    Velmora::DisposableActions::CompositeDisposable _subscriptions;
};

class WaitEventTriggerInstructionProcessor;
/// Waits for one kind of the finger's events on any of the elements found, each with an event trigger.
class WaitEventTriggerYieldInstructionData final : public YieldInstructionData<WaitEventTriggerInstructionProcessor> {
public:
    ProviderPtr Provider;
    EventTrigger::Kind EventTriggerType = EventTrigger::Kind::PointerClick;
    BOOST_DESCRIBE_CLASS(WaitEventTriggerYieldInstructionData, (), (Provider, EventTriggerType), (), ())
};
class WaitEventTriggerInstructionProcessor final
    : public WaitingInstructionProcessor<WaitEventTriggerYieldInstructionData> {
protected:
    void Subscribe() override;

private:
    Velmora::DisposableActions::CompositeDisposable _subscriptions;
};

class WaitObjectOnSceneInstructionProcessor;
/// Waits until the provider finds something.
class WaitObjectOnSceneYieldInstructionData final : public YieldInstructionData<WaitObjectOnSceneInstructionProcessor> {
public:
    ProviderPtr ElementProvider;
    BOOST_DESCRIBE_CLASS(WaitObjectOnSceneYieldInstructionData, (), (ElementProvider), (), ())
};
class WaitObjectOnSceneInstructionProcessor final
    : public WaitingInstructionProcessor<WaitObjectOnSceneYieldInstructionData> {
protected:
    void Subscribe() override {}
    Routine Process() override;
};

template <class TData>
void ElementInstructionProcessor<TData>::Inject(Injector& inject) {
    YieldInstructionProcessor<TData>::Inject(inject);
    inject(_container);
}

template <class TData>
Routine WaitingInstructionProcessor<TData>::Process() {
    Subscribe();
    co_await YieldInstructionsUtility::WaitUntil(this->Launcher(), [this] { return _completed; });
}

}  // namespace Velmora::YieldInstructions::Default
