/*
 * Compares the version stored in a save with the running one and picks the root to load. Equal
 * versions pass straight through, an older save may be backed up first, and a newer one is copied
 * to the future sidecar before a usable backup replaces it. Without such a backup the newer
 * content is loaded and its key remembered as degraded. Sidecars change locally first and are then
 * mirrored outward, because the mirroring reads the local result.
 */
#include "persistence/save/app_version_transition.h"

#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "persistence/save/progress_storage.h"
#include "persistence/save/save_file_format.h"
#include "persistence/save/stable_app_version_config.h"
#include "services/configs/config_provider.h"

namespace Velmora::SaveProgress {

namespace {
using Format = SaveFileFormat;
}

// The storages are held by reference and by plain pointer, so they must outlive this object.
AppVersionTransition::AppVersionTransition(ILocalProgressStorage& local,
                                           std::vector<IExternalProgressStorage*> externals,
                                           Velmora::Configs::IConfigProvider* configProvider, AppVersion current)
    : _local(local), _externals(std::move(externals)), _configProvider(configProvider), _current(current) {}

std::optional<JsonValue> AppVersionTransition::Process(const std::string& key, JsonValue root) {
    AppVersion stored;
    auto version = root.find(Format::AppVersionPropertyName);
    bool parses = version != root.end() && version->is_string() &&
                  AppVersion::TryParse(version->get_ref<const std::string&>(), stored);
    // With no readable version the age of the save is unknown, so it is backed up whatever the
    // stable version is.
    if (!parses) {
        MakeBackup(key);
        return root;
    }
    if (stored == _current) return root;
    if (stored < _current) {
        std::optional<std::string> stable = TryGetStableVersion();
        // With a stable version of 1.8.0, a save from 1.7.0 is loaded without a backup and one
        // from 1.8.0 gets one. With none configured, every older save is backed up.
        if (stable && version->get_ref<const std::string&>() != *stable) return root;
        MakeBackup(key);
        return root;
    }

    // Written by a newer version than this one.
    std::optional<std::string> backupText = _local.TryReadSidecar(key, Format::BackupFileSuffix);
    JsonValue backup;
    bool usable = false;
    if (backupText && !backupText->empty()) {
        try {
            backup = JsonSerializer::Parse(*backupText);
            usable = backup.is_object();
        } catch (const std::exception&) {
            // A backup that does not parse counts as none, so loading goes on with the newer
            // content.
            usable = false;
        }
    }
    // Must come before SetValue below, which overwrites the active file and with it the newer
    // content.
    _local.CopyActiveToSidecar(key, Format::FutureFileSuffix);
    PropagateSidecarToExternal(key, Format::FutureFileSuffix);
    if (!usable) {
        _degradedKeys.insert(key);
        return root;
    }
    _local.SetValue(key, *backupText);
    for (auto* external : _externals) external->SetValue(key, *backupText);
    _local.DeleteSidecar(key, Format::BackupFileSuffix);
    PropagateSidecarToExternal(key, Format::BackupFileSuffix);
    // Set only on the returned root; the text stored above does not carry the mark.
    backup[Format::RollbackPendingPropertyName] = true;
    return backup;
}

void AppVersionTransition::MakeBackup(const std::string& key) {
    _local.CopyActiveToSidecar(key, Format::BackupFileSuffix);
    PropagateSidecarToExternal(key, Format::BackupFileSuffix);
}

// A missing local sidecar removes the external copies, so the same call serves after a copy and
// after a deletion.
void AppVersionTransition::PropagateSidecarToExternal(const std::string& key, const std::string& suffix) {
    std::optional<std::string> text = _local.TryReadSidecar(key, suffix);
    for (auto* external : _externals) {
        if (text)
            external->SetValue(key + suffix, *text);
        else
            external->Remove(key + suffix);
    }
}

bool AppVersionTransition::IsLoadedDegraded(std::string_view key) const {
    auto found = _degradedKeys.find(key);
    if (found == _degradedKeys.end()) return false;
    if (_local.HasSidecar(std::string(key), Format::FutureFileSuffix)) return true;
    // With the future sidecar gone the key is forgotten, which is why the set is mutable;
    // WasLoadedFromFuture then answers false too.
    _degradedKeys.erase(found);
    return false;
}

void AppVersionTransition::ConsumeFutureSidecar(const std::string& key) {
    // The "Saves" sidecar is the newer build's metadata for every other merge still to come.
    if (key == Format::MainSaveKey && HasFutureSidecarsExceptMain()) return;
    DeleteFutureSidecar(key);
    // The last other key takes the main sidecar with it. If "Saves" and one other key have
    // sidecars, consuming "Saves" first does nothing, and consuming the other then deletes both.
    if (key != Format::MainSaveKey) DeleteMainFutureSidecarIfUnused();
}

void AppVersionTransition::DeleteMainFutureSidecarIfUnused() {
    if (_local.HasSidecar(Format::MainSaveKey, Format::FutureFileSuffix) && !HasFutureSidecarsExceptMain())
        DeleteFutureSidecar(Format::MainSaveKey);
}

bool AppVersionTransition::HasFutureSidecarsExceptMain() const {
    const std::string main = std::string(Format::MainSaveKey) + Format::FutureFileSuffix;
    for (const auto& [key, text] : _local.Enumerate())
        if (key.ends_with(Format::FutureFileSuffix) && key != main) return true;
    return false;
}

void AppVersionTransition::DeleteFutureSidecar(const std::string& key) {
    _local.DeleteSidecar(key, Format::FutureFileSuffix);
    for (auto* external : _externals) external->Remove(key + Format::FutureFileSuffix);
}

std::optional<std::string> AppVersionTransition::TryGetStableVersion() const {
    if (!_configProvider) return std::nullopt;
    auto* config = _configProvider->TryGet<StableAppVersionConfig>();
    if (!config || config->StableVersion.empty()) return std::nullopt;
    return config->StableVersion;
}

}  // namespace Velmora::SaveProgress
