/*
 * Gives the type registry an entry for each type the tutorial feature uses, by one Add call per
 * type. RegisterTypes is the way in: it adds the runner, the configs, the scene components, the
 * providers and the conditions, then calls RegisterInstructions, which is private to this source,
 * for the steps. Conditions and steps come in pairs, a data class with the stored fields and a
 * processor that acts on them. Nothing is returned and no state is kept here.
 */
#include "features/tutorial/register_tutorial_types.h"

#include "engine/reflect/type_registry.h"
#include "features/tutorial/highlight_processor.h"
#include "features/tutorial/objects_provider.h"
#include "features/tutorial/tutorial_conditions.h"
#include "features/tutorial/tutorial_config.h"
#include "features/tutorial/tutorial_fade.h"
#include "features/tutorial/tutorial_instructions.h"
#include "features/tutorial/tutorial_manager.h"
#include "features/tutorial/tutorial_pointer.h"
#include "features/tutorial/tutorial_pointer_move.h"
#include "features/tutorial/tutorial_test.h"
#include "flow/startup/scene_config.h"
#include "framework/tags/tag_config.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/inventory_item_config.h"

namespace Tutorial {

namespace {

// Adds 17 steps as 34 entries, the data before its processor each time. A data class names its
// processor only as a template argument, so each half has a line of its own. A new step follows
// the same pattern with two more lines.
void RegisterInstructions() {
    using namespace Velmora::YieldInstructions::Default;
    TypeRegistry::Add<AddCurrencyYieldInstructionData>();
    TypeRegistry::Add<AddCurrencyInstructionProcessor>();
    TypeRegistry::Add<AddItemToMergeYieldInstructionData>();
    TypeRegistry::Add<AddItemToMergeInstructionProcessor>();
    TypeRegistry::Add<ChangeEnableGarageScrollViewInstructionData>();
    TypeRegistry::Add<ChangeEnableGarageScrollViewInstructionProcessor>();
    TypeRegistry::Add<SetTransformPositionInstructionData>();
    TypeRegistry::Add<SetTransformPositionInstructionProcessor>();
    TypeRegistry::Add<UnlokeItemGarageYieldInstructionData>();
    TypeRegistry::Add<UnlokeItemGarageInstructionProcessor>();
    TypeRegistry::Add<WaitMergeItemsYieldInstructionData>();
    TypeRegistry::Add<WaitMergeItemsInstructionProcessor>();
    TypeRegistry::Add<WaitSceneActivateYieldInstructionData>();
    TypeRegistry::Add<WaitSceneActivateInstructionProcessor>();
    TypeRegistry::Add<HighlightElementYieldInstructionData>();
    TypeRegistry::Add<HighlightElementInstructionProcessor>();
    TypeRegistry::Add<RemoveHighlightYieldInstructionData>();
    TypeRegistry::Add<RemoveHighlightInstructionProcessor>();
    TypeRegistry::Add<SetEnableSavesYieldInstructionData>();
    TypeRegistry::Add<SetEnableSavesInstructionProcessor>();
    TypeRegistry::Add<SetWidgetBlockRaycastsInstructionData>();
    TypeRegistry::Add<SetWidgetBlockRaycastsInstructionProcessor>();
    TypeRegistry::Add<SetWidgetInteractableInstructionData>();
    TypeRegistry::Add<SetWidgetInteractableInstructionProcessor>();
    // The stop and start steps share no data; they meet in the TutorialPointerMove component,
    // which RegisterTypes adds.
    TypeRegistry::Add<StopTutorialPointerMoveAnimYieldInstructionData>();
    TypeRegistry::Add<StopTutorialPointerMoveAnimInstructionProcessor>();
    TypeRegistry::Add<TutorialPointerMoveAnimYieldInstructionData>();
    TypeRegistry::Add<TutorialPointerMoveAnimInstructionProcessor>();
    TypeRegistry::Add<WaitButtonClickYieldInstructionData>();
    TypeRegistry::Add<WaitButtonClickInstructionProcessor>();
    TypeRegistry::Add<WaitEventTriggerYieldInstructionData>();
    TypeRegistry::Add<WaitEventTriggerInstructionProcessor>();
    // This wait polls its provider and holds no subscription, yet it is registered as a pair like
    // the others.
    TypeRegistry::Add<WaitObjectOnSceneYieldInstructionData>();
    TypeRegistry::Add<WaitObjectOnSceneInstructionProcessor>();
}

}  // namespace

void RegisterTypes() {
    TypeRegistry::Add<TutorialManager>();
    // The nested type has its own entry beside the manager that encloses it.
    TypeRegistry::Add<TutorialManager::PersistentData>();
    TypeRegistry::Add<TutorialConfig>();
    TypeRegistry::Add<TutorialList>();
    TypeRegistry::Add<HighlightConfig>();
    TypeRegistry::Add<ScaleHighlightData>();
    TypeRegistry::Add<ScaleHighlightProcessor>();
    TypeRegistry::Add<TutorialFade>();
    TypeRegistry::Add<TutorialPointer>();
    TypeRegistry::Add<TutorialPointerMove>();
    TypeRegistry::Add<TutorialTest>();
    // The event step looks for this component on the elements it finds and throws if one lacks it.
    TypeRegistry::Add<EventTrigger>();
    TypeRegistry::Add<Velmora::Tags::TagConfig>();
    // Element steps hold their provider by the IObjectsProvider interface, so their data classes
    // never mention these concrete types.
    TypeRegistry::Add<Velmora::Providers::TagObjectsProvider>();
    TypeRegistry::Add<Velmora::Providers::CellViewItemProvider>();
    TypeRegistry::Add<Velmora::Providers::IncludeObjectProvider>();
    TypeRegistry::Add<Velmora::Providers::ArrayNumObjectProvider>();
    // TutorialConfig keeps its activation condition as an IConditionData pointer, so the concrete
    // conditions are named here and not in the config.
    TypeRegistry::Add<Velmora::Conditions::Default::IsTutorialCompletedConditionData>();
    TypeRegistry::Add<Velmora::Conditions::Default::IsTutorialCompletedConditionProcessor>();
    TypeRegistry::Add<Velmora::Conditions::Custom::LoadLevelNumConditionData>();
    TypeRegistry::Add<Velmora::Conditions::Custom::LoadLevelNumConditionProcessor>();
    // The steps go last, after the providers and conditions.
    RegisterInstructions();
}

}  // namespace Tutorial
