#pragma once

#include <exception>
#include <string>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"

namespace Analytics {
class ICrashlyticsReporter;
}

namespace Game::RemoteConfig {

/// The switches that can change for players without a new build. A read answers the server's value once it has been
/// fetched, the built-in default before that, and the caller's fallback for a key that has neither.
class IRemoteConfigFirebaseManager {
public:
    virtual ~IRemoteConfigFirebaseManager() = default;

    /// A value that does not read as a number is logged as an error.
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
};

/// Starts the device's remote-configuration SDK at start-up: registers the defaults, fetches and activates the
/// server's values once for the run. Nothing it meets stops the start-up: failures are logged (missing dependencies and
/// failed fetches also reach the crash reports, when a reporter is bound) and reads fall back.
class RemoteConfigFirebaseManager final : public Object,
                                          public IRemoteConfigFirebaseManager,
                                          public IInitializableAsync {
public:
    static constexpr const char* AB_LOCAL_CONFIG_ID = "local_config";

    static constexpr const char* AbGroupKey = "ab_group";
    static constexpr const char* FirstInterstitialCooldownKey = "first_interstitial_cooldown";
    static constexpr const char* InterstitialCooldownKey = "interstitial_cooldown";
    static constexpr const char* EnableAdsForOrganicUsersKey = "enable_ads_for_organic_users";
    /// Set to "true" in debug builds and deleted in others, at every start.
    static constexpr const char* FirebaseDebugModeKey = "/google/firebase/debug_mode";
    static constexpr const char* MeasurementDebugModeKey = "/google/measurement/debug_mode";

    void Inject(Injector& inject) override;
    Task<> Initialize() override;

    int GetInt(const std::string& key, int defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    bool GetBool(const std::string& key, bool defaultValue) override;

private:
    void SetDebugMode();
    void SetDefaults();
    Task<> Fetch();
    Task<> RequestInstallationToken();
    void RecordException(std::exception_ptr exception);

    Analytics::ICrashlyticsReporter* _crashlytics = nullptr;
    Task<> _setDefaultsTask = CompletedTask();
};

}  // namespace Game::RemoteConfig
