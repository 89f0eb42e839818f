/*
 * Registers the service that reads remote values, the provider that picks configs by them, and the
 * nested record which that provider keeps in the saved progress.
 */
#include "monetization/remoteconfig/register_remote_config_types.h"

#include "engine/reflect/type_registry.h"
#include "monetization/remoteconfig/firebase_ab_group_config_provider.h"
#include "monetization/remoteconfig/remote_config_firebase_manager.h"

void Game::RemoteConfig::RegisterTypes() {
    TypeRegistry::Add<RemoteConfigFirebaseManager>();
    TypeRegistry::Add<Velmora::FirebaseManager::FirebaseABGroupConfigProvider>();
    TypeRegistry::Add<Velmora::FirebaseManager::FirebaseABGroupConfigProvider::PersistentData>();
}
