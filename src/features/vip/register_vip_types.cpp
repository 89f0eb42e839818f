/*
 * Adds the VIP classes to `TypeRegistry` in a single call, which has to come before anything looks
 * them up there.
 */
#include "features/vip/register_vip_types.h"

#include "engine/reflect/type_registry.h"
#include "features/vip/skid_mark_drawer.h"
#include "features/vip/vip_canvas_control.h"
#include "features/vip/vip_car_holder_control.h"
#include "features/vip/vip_gift_panel_control.h"
#include "features/vip/vip_manager.h"
#include "features/vip/vip_police_car_control.h"
#include "features/vip/vip_trail.h"

void Vip::RegisterTypes() {
    TypeRegistry::Add<Velmora::Vip::VipManager>();
    // The nested record is a type of its own, so registering `VipManager` does not cover it.
    TypeRegistry::Add<Velmora::Vip::VipManager::PersistentData>();
    TypeRegistry::Add<Velmora::Vip::VipCanvasControl>();
    TypeRegistry::Add<Velmora::Vip::VIPGiftPanelControl>();
    TypeRegistry::Add<Velmora::Vip::VIPCarHolderControl>();
    TypeRegistry::Add<Velmora::Vip::VIPPoliceCarControl>();
    TypeRegistry::Add<Velmora::Vip::SkidMarkDrawer>();
    TypeRegistry::Add<Velmora::Vip::VipTrail>();
}
