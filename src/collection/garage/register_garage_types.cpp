/*
 * Enters the garage's types in the engine's type registry, one call for each type: item parts and
 * configs, the manager, rewards, receivers and then the screen's controls. It keeps no state and
 * has no conditions, so each call asks for the same list. A new garage type that has to be found
 * through the registry needs a line here.
 */
#include "collection/garage/register_garage_types.h"

#include "collection/garage/button_control.h"
#include "collection/garage/car_display_panel_control.h"
#include "collection/garage/car_item.h"
#include "collection/garage/car_item_config.h"
#include "collection/garage/description.h"
#include "collection/garage/drag_control.h"
#include "collection/garage/garage_control.h"
#include "collection/garage/garage_manager.h"
#include "collection/garage/garage_manager_config.h"
#include "collection/garage/id.h"
#include "collection/garage/inventory_car_reward.h"
#include "collection/garage/inventory_car_reward_receiver.h"
#include "collection/garage/key_display_control.h"
#include "collection/garage/percentage_car_display_panel_control.h"
#include "collection/garage/random_car_from_pool_reward.h"
#include "collection/garage/random_car_from_pool_reward_receiver.h"
#include "collection/garage/random_car_reward_receiver.h"
#include "collection/garage/random_unlock_button_control.h"
#include "collection/garage/rewarded_video_button_control.h"
#include "collection/garage/sub_garage_control.h"
#include "engine/reflect/type_registry.h"

void Garage::RegisterTypes() {
    // A part that code looks up by its type, as InventoryCarReward::CarId does in an item kind's
    // extensions.
    TypeRegistry::Add<Garage::Id>();
    TypeRegistry::Add<Garage::Description>();
    TypeRegistry::Add<CarItem>();
    TypeRegistry::Add<CarItemConfig>();
    TypeRegistry::Add<InventoryCarReward>();
    TypeRegistry::Add<GarageManagerConfig>();
    TypeRegistry::Add<GarageManager>();
    TypeRegistry::Add<RandomCarFromPoolReward>();
    // The nested pool is an object of its own, held by pointer, so it has an entry beside its
    // reward's.
    TypeRegistry::Add<RandomCarFromPoolReward::Pool>();
    TypeRegistry::Add<InventoryCarRewardReceiver>();
    TypeRegistry::Add<RandomCarFromPoolRewardReceiver>();
    TypeRegistry::Add<RandomCarRewardReceiver>();
    TypeRegistry::Add<GarageControl>();
    TypeRegistry::Add<SubGarageControl>();
    TypeRegistry::Add<ButtonControl>();
    // This button and the rewarded video one are entered, but not their base PulsingButtonControl,
    // which is abstract and cannot be created.
    TypeRegistry::Add<RandomUnlockButtonControl>();
    TypeRegistry::Add<RewardedVideoButtonControl>();
    TypeRegistry::Add<KeyDisplayControl>();
    TypeRegistry::Add<PercentageCarDisplayPanelControl>();
    TypeRegistry::Add<CarDisplayPanelControl>();
    TypeRegistry::Add<DragControl>();
}
