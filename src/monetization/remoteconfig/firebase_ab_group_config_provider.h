#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "services/configs/config_provider.h"

class IAssetManager;

namespace Analytics {
class ICrashlyticsReporter;
class IGameAnalytics;
}  // namespace Analytics
namespace Game::RemoteConfig {
class IRemoteConfigFirebaseManager;
}
namespace Velmora::Factory {
class IObjectCreator;
}
namespace Velmora::SaveProgress {
class IProgressManager;
}

namespace Velmora::FirebaseManager {

/// Serves the configs of the player's A/B group. The group comes from remote configuration, or from a group forced
/// on the device, and is saved so that the general analytics parameters know it from the start of every later run. Of
/// each class of config that takes part in the test it serves the player's group's one, else the "local_config" one;
/// every other config as it is. Each change of group is reported to analytics as the old group's removal and the new
/// one's addition.
class FirebaseABGroupConfigProvider final : public Object, public Configs::IConfigProvider, public IInitializableAsync {
public:
    static constexpr std::string_view SAVE_KEY = "FirebaseRemoteConfigProvider";
    static constexpr std::string_view LocalConfigGroup = "local_config";

    class PersistentData : public Object {
    public:
        std::string AB_Group;
        /// The group was forced: remote values are not read until the force is lifted.
        bool ForceChanged = false;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object), (AB_Group, ForceChanged), (), ())
    };

    void Inject(Injector& inject) override;
    /// Settles the group and registers the configs; done once the collection is at hand.
    Task<> Initialize() override;

    /// Makes `group` the player's for good, also across restarts.
    Task<> ForseChangeABGroup(std::string group);
    /// The next start takes the remote group again.
    void DisableForceChangedGroup();
    /// Every group met among the configs, in order of first appearance.
    const std::vector<std::string>& GetPossibleABGroups() const { return _possibleAbGroup; }
    const PersistentData* Data() const { return _persistentData.get(); }

    Configs::Config* Get(std::string_view uid) override;
    Configs::Config* TryGet(std::string_view uid) override;
    Configs::Config* TryGetSingleton(const Type& type) override;
    std::vector<Configs::Config*> GetAll(const Type& type) override;
    std::vector<Configs::Config*> GetAll() override;

    using IConfigProvider::Get;
    using IConfigProvider::GetAll;
    using IConfigProvider::TryGet;

private:
    void SetABGroup(const std::string& group);
    Task<> ConfigsInitialize();
    void Register(Configs::Config& config);
    void SetDirty();

    ::Analytics::IGameAnalytics* _gameAnalytics = nullptr;
    SaveProgress::IProgressManager* _progressManager = nullptr;
    Game::RemoteConfig::IRemoteConfigFirebaseManager* _remoteConfig = nullptr;
    Factory::IObjectCreator* _objectCreator = nullptr;
    ::Analytics::ICrashlyticsReporter* _crashlytics = nullptr;
    IAssetManager* _assetManager = nullptr;

    std::shared_ptr<PersistentData> _persistentData;
    std::shared_ptr<Configs::ConfigCollection> _collection;
    std::map<std::string, Configs::Config*, std::less<>> _configsById;
    std::unordered_map<const Type*, Configs::Config*> _configsByType;
    /// Registration order, for `GetAll`.
    std::vector<Configs::Config*> _registered;
    std::vector<std::string> _possibleAbGroup;
};

}  // namespace Velmora::FirebaseManager
