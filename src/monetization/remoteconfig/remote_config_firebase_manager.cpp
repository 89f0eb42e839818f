/*
 * Brings up the remote-configuration SDK and answers reads of its values. Initialize writes the
 * debug switches, checks the SDK's dependencies, starts setting the defaults and waits for Fetch,
 * which lets the defaults finish before it asks the server. The SDK pointer is not kept in a
 * field: the methods ask RemoteConfigSdk::Current() for it, and without one the getters answer
 * with the caller's default.
 */
#include "monetization/remoteconfig/remote_config_firebase_manager.h"

#include <map>

#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/inject/injector.h"
#include "monetization/crash/crashlytics_reporter.h"
#include "platform/remoteconfig/remote_config_sdk.h"

namespace Game::RemoteConfig {

namespace {

// Without an application there is nothing to ask, and the build counts as a release one.
bool IsDebugBuild() {
    return Device::HasApplication() && Device::Application().IsDebug();
}

// Lets GetString and GetBool give the caller's default for a key the SDK does not list, whatever
// GetValue would answer.
bool IsKnownKey(const IRemoteConfigSdk& sdk, const std::string& key) {
    for (const std::string& known : sdk.Keys())
        if (known == key) return true;
    return false;
}

}  // namespace

void RemoteConfigFirebaseManager::Inject(Injector& inject) {
    Object::Inject(inject);
    inject.Optional(_crashlytics);
}

Task<> RemoteConfigFirebaseManager::Initialize() {
    SetDebugMode();

    Log::Info("Firebase init started");
    IRemoteConfigSdk* sdk = RemoteConfigSdk::Current();
    // No SDK at all counts as a missing dependency, so both cases take the same error path.
    const RemoteConfigDependencyStatus status =
        sdk ? co_await sdk->CheckAndFixDependenciesAsync() : RemoteConfigDependencyStatus::UnavailableMissing;
    if (status != RemoteConfigDependencyStatus::Available) {
        Log::Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
        RecordException(std::make_exception_ptr(
            InvalidOperationException(fmt::format("Firebase dependencies unavailable: {}", NameOf(status)))));
    }
    // Only a missing SDK ends the start here; with failed dependencies the defaults and the fetch
    // are still tried. SetDefaults relies on this check, as it uses the pointer without one.
    if (!RemoteConfigSdk::Current()) co_return;

    SetDefaults();
    co_await Fetch();

    Log::Info("Firebase Initialize Finished");
    // Nobody waits for the token: it only shows in the log that the installation is known to the service.
    RequestInstallationToken();
}

void RemoteConfigFirebaseManager::SetDebugMode() {
    IPreferences& preferences = Device::Preferences();
    if (IsDebugBuild()) {
        preferences.SetString(FirebaseDebugModeKey, "true");
        preferences.SetString(MeasurementDebugModeKey, "true");
    } else {
        // Preferences outlast a run, so values left by a debug build have to be removed.
        preferences.DeleteKey(FirebaseDebugModeKey);
        preferences.DeleteKey(MeasurementDebugModeKey);
    }
}

void RemoteConfigFirebaseManager::SetDefaults() {
    std::map<std::string, std::string> defaults = {
        {AbGroupKey, AB_LOCAL_CONFIG_ID},
        {FirstInterstitialCooldownKey, "20"},
        {InterstitialCooldownKey, "15"},
        {EnableAdsForOrganicUsersKey, "true"},
    };
    // Kept and not awaited here: Fetch awaits it inside its try block, so a failure to set the
    // defaults is logged there too.
    _setDefaultsTask = RemoteConfigSdk::Current()->SetDefaultsAsync(std::move(defaults));
}

Task<> RemoteConfigFirebaseManager::Fetch() {
    try {
        co_await _setDefaultsTask;
        IRemoteConfigSdk* sdk = RemoteConfigSdk::Current();
        if (!sdk) throw InvalidOperationException("The remote configuration went away during start-up.");
        co_await sdk->FetchAsync(IsDebugBuild() ? TimeSpan::FromMinutes(1) : TimeSpan::FromHours(1));
        // Asked for again, because the SDK may have gone while the fetch was awaited.
        sdk = RemoteConfigSdk::Current();
        if (!sdk) throw InvalidOperationException("The remote configuration went away during start-up.");
        const RemoteConfigFetchInfo info = sdk->Info();
        // A fetch that ends without an exception may still have failed, so the status decides;
        // only a success activates the values.
        switch (info.lastFetchStatus) {
            case LastFetchStatus::Success: co_await sdk->ActivateAsync(); break;
            case LastFetchStatus::Failure:
                if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                    Log::Error("Fetch throttled until {}", info.throttledEndTime.ToRoundTripString());
                else
                    Log::Info("Fetch failed for unknown reason");
                break;
            case LastFetchStatus::Pending: Log::Info("Latest Fetch call still pending."); break;
        }
    } catch (...) {
        Log::Error("Custom Exception {}", MessageOf(std::current_exception()));
        RecordException(std::current_exception());
    }
}

void RemoteConfigFirebaseManager::RecordException(std::exception_ptr exception) {
    if (_crashlytics) _crashlytics->RecordException(std::move(exception));
}

Task<> RemoteConfigFirebaseManager::RequestInstallationToken() {
    IRemoteConfigSdk* sdk = RemoteConfigSdk::Current();
    if (!sdk) co_return;
    // Initialize does not await this task, so a failure has to be caught and logged here.
    try {
        co_await sdk->GetInstallationTokenAsync(true);
        Log::Info("Firebase Installation auth token received");
    } catch (...) {
        Log::Error("Failed to get Firebase Installation ID: {}", MessageOf(std::current_exception()));
    }
}

// Unlike the other getters, this one does not look the key up first: a missing SDK and a failed
// read both end in the catch, are logged and give the default.
int RemoteConfigFirebaseManager::GetInt(const std::string& key, int defaultValue) {
    try {
        IRemoteConfigSdk* sdk = RemoteConfigSdk::Current();
        if (!sdk) throw InvalidOperationException("There is no remote configuration.");
        return int(sdk->GetValue(key).LongValue());
    } catch (...) {
        Log::Error("[RemoteConfigFirebase] Missing number parameter with name {}", key);
        return defaultValue;
    }
}

std::string RemoteConfigFirebaseManager::GetString(const std::string& key, const std::string& defaultValue) {
    IRemoteConfigSdk* sdk = RemoteConfigSdk::Current();
    if (!sdk || !IsKnownKey(*sdk, key)) return defaultValue;
    try {
        return sdk->GetValue(key).StringValue();
    } catch (...) {
        Log::Exception();
        return defaultValue;
    }
}

bool RemoteConfigFirebaseManager::GetBool(const std::string& key, bool defaultValue) {
    IRemoteConfigSdk* sdk = RemoteConfigSdk::Current();
    // A missing SDK or an unlisted key gives the default without a log line; only a failed read is
    // logged.
    if (!sdk || !IsKnownKey(*sdk, key)) return defaultValue;
    try {
        return sdk->GetValue(key).BooleanValue();
    } catch (...) {
        Log::Exception();
        return defaultValue;
    }
}

}  // namespace Game::RemoteConfig
