#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/initialization/initializable_async.h"
#include "engine/core/date_time.h"
#include "engine/json/json_fwd.h"
#include "engine/reflect/describe.h"
#include "framework/update/updatable.h"
#include "persistence/save/progress_change_queue.h"
#include "persistence/save/progress_interfaces.h"
#include "persistence/save/quarantine_entry.h"
#include "services/app/app_event_listener.h"

class Container;
class IAppCallbacksProvider;

namespace Velmora::Auth {
class IAuthManager;
}
namespace Velmora::Configs {
class IConfigProvider;
}
namespace Velmora::Time {
class ITimeManager;
}

namespace Velmora::SaveProgress {

class AppVersionTransition;
class CorruptSaveKeeper;
class ILocalProgressStorage;
class IExternalProgressStorage;
class IProgressSerializer;
class ProgressContainer;
class QuarantineProcessor;

/// The save service. At start-up it loads every saved file into the root container, each through the version step and
/// the quarantine; after every frame it stages the keys that callers marked dirty and hands the changed files to the
/// local storage and to every external one, such as the cloud. Pause writes locally at once, since a phone may end a
/// paused game without a word; quit stages every live record and pushes every storage.
class ProgressManager : public Object,
                        public IProgressManager,
                        public IInitializableAsync,
                        public Dunmarrow::TimeManagement::ILateUpdatable,
                        public IAppPauseListener,
                        public IAppUnpauseListener,
                        public IAppQuitListener {
public:
    static constexpr const char* MainSaveKey = "Saves";
    static constexpr const char* SAVE_KEY = "Saves";

    /// The service's own record.
    class PersistentData : public Object {
    public:
        /// Staging passes counted while the account was not the offline stand-in; the cloud compares it.
        std::int64_t Revision = 0;
        /// Game-clock time of the last staging pass.
        DateTime Timestamp;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object), (Revision, Timestamp), (), ())
    };

    ProgressManager();
    ~ProgressManager() override;

    void Inject(Injector& inject) override;

    bool Enabled() const override { return _enabled; }
    bool FirstLaunch() const override { return _firstLaunch; }
    bool HasKey(const ProgressKey& key) override;
    using IProgressManager::TryGetValue;
    bool TryGetValue(const ProgressKey& key, const Type& type, std::shared_ptr<Object>& result) override;
    bool HasQuarantinedData(std::string_view topLevelKey) const override;
    bool IsLoadedDegraded(std::string_view topLevelKey) const override;
    using IProgressManager::GetOrCreateValue;
    std::shared_ptr<Object> GetOrCreateValue(const ProgressKey& key, const Type& type,
                                             const std::function<std::shared_ptr<Object>()>& factory) override;
    void SetValue(const ProgressKey& key, std::shared_ptr<Object> value) override;
    void SetDirty(const ProgressKey& key) override;
    void Remove(const ProgressKey& key) override;
    Task<> RemoveAll() override;
    void StageAndCommitChanges() override;
    void Enable() override;
    void Disable() override;
    Task<> ForcePushAll() override;

    /// All the work is done before it returns.
    Task<> Initialize() override;
    void OnLateUpdate() override;
    void OnPause() override;
    void OnUnpause() override;
    void OnQuit() override;

    /// The "Saves" record; null before start-up.
    const PersistentData* Data() const { return _persistentData.get(); }

private:
    void CreateMainContainer();
    void IncrementRevision();
    void StageChanges();
    void StageAll();
    void CommitChanges();
    void MergePendingQuarantine(const std::vector<ProgressKey>& keys);
    void ProcessQuarantineOnRead(const std::string& key, JsonValue& root);
    std::string SerializeWithQuarantine(const std::string& key, JsonValue& node);
    void KeepUnreadable(const std::string& key);
    /// While paused, every change is written at once: the game may be ended before it resumes.
    void WriteIfPaused();
    template <class Action>
    void ForeachExternalStorage(Action&& action);

    bool _enabled = true;
    bool _firstLaunch = false;
    bool _started = false;
    bool _paused = false;

    Container* _instantiator = nullptr;
    IAppCallbacksProvider* _appCallbacks = nullptr;
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    Velmora::Time::ITimeManager* _timeManager = nullptr;
    Velmora::Auth::IAuthManager* _authManager = nullptr;
    IProgressSerializer* _serializer = nullptr;
    ILocalProgressStorage* _localStorage = nullptr;
    std::vector<IExternalProgressStorage*> _externalStorages;
    QuarantineProcessor* _quarantineProcessor = nullptr;

    std::shared_ptr<PersistentData> _persistentData;
    std::shared_ptr<ProgressContainer> _mainContainer;
    ProgressChangeQueue _changeQueue;
    std::map<std::string, std::vector<QuarantineEntry>, std::less<>> _quarantineByKey;
    std::unique_ptr<AppVersionTransition> _versions;
    std::unique_ptr<CorruptSaveKeeper> _corruptKeeper;
    /// Top-level keys whose unreadable bytes were kept this run: one copy per run is enough.
    std::vector<std::string> _keptUnreadable;
};

}  // namespace Velmora::SaveProgress
