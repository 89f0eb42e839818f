/*
 * Makes one registry call for each concrete rate-us class, including the nested saved record. A
 * new class that must be found through the registry needs its own line here.
 */
#include "features/rateus/register_rate_us_types.h"

#include "engine/reflect/type_registry.h"
#include "features/rateus/android_rate_us_pop_up.h"
#include "features/rateus/rate_pop_up_android.h"
#include "features/rateus/rate_us_config.h"
#include "features/rateus/rate_us_manager.h"
#include "features/rateus/rate_us_window.h"

void RateUs::RegisterTypes() {
    TypeRegistry::Add<RateUsManager>();
    TypeRegistry::Add<RateUsManager::PersistentData>();
    TypeRegistry::Add<RateUsConfig>();
    TypeRegistry::Add<RateUsWindow>();
    TypeRegistry::Add<RatePopUpAndroid>();
    TypeRegistry::Add<AndroidRateUsPopUp>();
}
