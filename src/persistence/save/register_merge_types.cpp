/*
 * One call adds four classes to the type registry. Code that relies on these registrations has to
 * look the types up after it has run.
 */
#include "persistence/save/register_merge_types.h"

#include "engine/reflect/type_registry.h"
#include "persistence/save/file_merger.h"
#include "persistence/save/legacy_save_loader.h"
#include "persistence/save/migrator_registry.h"
#include "persistence/save/wallet_migrator.h"

namespace Velmora::SaveProgress {

void RegisterMergeTypes() {
    TypeRegistry::Add<FileMerger>();
    TypeRegistry::Add<MigratorRegistry>();
    TypeRegistry::Add<WalletMigrator>();
    TypeRegistry::Add<Game::LegacySaveLoader>();
}

}  // namespace Velmora::SaveProgress
