#include "framework/register_types.h"

#include "engine/scene/scenes.h"
#include "framework/lifetime/lifetime.h"
#include "framework/lifetime/lifetime_types.h"

namespace Framework {

using namespace Dunmarrow::LifetimeManagement;

void RegisterTypes() {
    LifetimeTypes::Add<ILifetime>();
}

void InstallLoadHooks() {
    Scenes::AfterFirstLoad([] { Lifetime::AfterFirstLoad(); });
}

}  // namespace Framework
