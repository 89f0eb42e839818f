/*
 * Registers the pickup types by naming each in its own Add call, so a further type joins by
 * gaining a line and an include here, and abstract bases such as PoolObject are left out in favour
 * of concrete types such as PoolableParticleSystem.
 */
#include "gameplay/pickups/register_pickups_types.h"

#include "engine/reflect/type_registry.h"
#include "gameplay/pickups/coin.h"
#include "gameplay/pickups/coins_controller.h"
#include "gameplay/pickups/coins_pool.h"
#include "gameplay/pickups/coins_vfx_pool.h"
#include "gameplay/pickups/fixed_time_particle_updater.h"
#include "gameplay/pickups/floater.h"
#include "gameplay/pickups/key_control.h"
#include "gameplay/pickups/keys_manager.h"
#include "gameplay/pickups/particle_behaviour.h"
#include "gameplay/pickups/poolable_particle_system.h"

void GameplayPickups::RegisterTypes() {
    TypeRegistry::Add<KeysManager>();
    // The nested type has an entry of its own beside its outer class.
    TypeRegistry::Add<KeysManager::PersistentData>();
    TypeRegistry::Add<KeyControl>();
    TypeRegistry::Add<Coin>();
    TypeRegistry::Add<CoinsController>();
    TypeRegistry::Add<Floater>();
    TypeRegistry::Add<CoinsVfxPool>();
    TypeRegistry::Add<CoinsPool>();
    TypeRegistry::Add<PoolableParticleSystem>();
    TypeRegistry::Add<FixedTimeParticleUpdater>();
    TypeRegistry::Add<ParticleBehaviour>();
}
