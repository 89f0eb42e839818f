#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_fwd.h"
#include "persistence/save/app_version.h"

namespace Velmora::Configs {
class IConfigProvider;
}

namespace Velmora::SaveProgress {

class IExternalProgressStorage;
class ILocalProgressStorage;

/// Decides, file by file at load, which content this version plays on when the save was written by another version:
/// an older file is backed up before this version rewrites it; a newer one is set aside as the future sidecar, and
/// the backup taken before the upgrade is restored when there is one. It also clears future sidecars once their
/// content has been merged and written. Every sidecar change is mirrored to the external storages.
class AppVersionTransition {
public:
    AppVersionTransition(ILocalProgressStorage& local, std::vector<IExternalProgressStorage*> externals,
                         Velmora::Configs::IConfigProvider* configProvider, AppVersion current);

    /// The root to load for the key, given its file's object.
    std::optional<JsonValue> Process(const std::string& key, JsonValue root);

    /// Loaded from a newer version's content, with no backup to go back to, and not merged since.
    bool IsLoadedDegraded(std::string_view key) const;
    /// Whether the key is among those loaded from newer content, sidecar or not.
    bool WasLoadedFromFuture(std::string_view key) const { return _degradedKeys.contains(key); }

    void ConsumeFutureSidecar(const std::string& key);
    void DeleteMainFutureSidecarIfUnused();
    bool HasFutureSidecarsExceptMain() const;
    void DeleteFutureSidecar(const std::string& key);
    std::optional<std::string> TryGetStableVersion() const;

private:
    void MakeBackup(const std::string& key);
    void PropagateSidecarToExternal(const std::string& key, const std::string& suffix);

    ILocalProgressStorage& _local;
    std::vector<IExternalProgressStorage*> _externals;
    Velmora::Configs::IConfigProvider* _configProvider;
    AppVersion _current;
    mutable std::set<std::string, std::less<>> _degradedKeys;
};

}  // namespace Velmora::SaveProgress
