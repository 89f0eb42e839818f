#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/date_time.h"

/// Whether the SDK's own dependencies are there; anything but `Available` leaves it working from its defaults.
enum class RemoteConfigDependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
std::string_view NameOf(RemoteConfigDependencyStatus status);

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

/// How the last fetch went.
struct RemoteConfigFetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    /// Only for a throttled fetch: when the server takes requests again.
    DateTime throttledEndTime;
};

/// Where a value came from: nowhere (an empty text), the registered defaults, or the activated server values.
enum class RemoteConfigValueSource { StaticValue, DefaultValue, RemoteValue };

/// One value as the server sends it: text, read as the kind the caller wants.
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, RemoteConfigValueSource source) : _text(std::move(text)), _source(source) {}

    const std::string& StringValue() const { return _text; }
    /// Throws `FormatException` unless the text is a whole number that fits 64 bits.
    std::int64_t LongValue() const;
    /// "true", "1", "false", "0", in any case; throws `FormatException` for anything else.
    bool BooleanValue() const;
    RemoteConfigValueSource Source() const { return _source; }

private:
    std::string _text;
    RemoteConfigValueSource _source = RemoteConfigValueSource::StaticValue;
};

/// The remote-configuration SDK as the device offers it. Its tasks end on the main thread; a fetch that could not
/// reach the server ends normally and says so in `Info`.
class IRemoteConfigSdk {
public:
    virtual ~IRemoteConfigSdk() = default;

    virtual Task<RemoteConfigDependencyStatus> CheckAndFixDependenciesAsync() = 0;
    /// What a key reads as until a fetched value has been activated, as texts.
    virtual Task<> SetDefaultsAsync(std::map<std::string, std::string> defaults) = 0;
    /// Values fetched less than `cacheExpiration` ago are not asked for again.
    virtual Task<> FetchAsync(TimeSpan cacheExpiration) = 0;
    virtual RemoteConfigFetchInfo Info() const = 0;
    /// Makes the fetched values the ones read; false when nothing changed.
    virtual Task<bool> ActivateAsync() = 0;
    /// Every key that has a default or an activated value.
    virtual std::vector<std::string> Keys() const = 0;
    virtual RemoteConfigValue GetValue(std::string_view key) const = 0;
    /// The authentication token of this installation of the SDK.
    virtual Task<std::string> GetInstallationTokenAsync(bool forceRefresh) = 0;
};

namespace RemoteConfigSdk {
/// Null when the device has none.
IRemoteConfigSdk* Current();
/// Replaces the SDK; null removes it.
void Install(std::unique_ptr<IRemoteConfigSdk> sdk);
}  // namespace RemoteConfigSdk

/// The SDK's stand-in on this machine: its server is the `remoteConfig` object of `platform.json`, read at each
/// fetch. It answers in the next frame and notes each call in the outbox as "remote-config".
class LocalRemoteConfigSdk final : public IRemoteConfigSdk {
public:
    static constexpr std::string_view OutboxService = "remote-config";

    Task<RemoteConfigDependencyStatus> CheckAndFixDependenciesAsync() override;
    Task<> SetDefaultsAsync(std::map<std::string, std::string> defaults) override;
    Task<> FetchAsync(TimeSpan cacheExpiration) override;
    RemoteConfigFetchInfo Info() const override { return _info; }
    Task<bool> ActivateAsync() override;
    std::vector<std::string> Keys() const override;
    RemoteConfigValue GetValue(std::string_view key) const override;
    Task<std::string> GetInstallationTokenAsync(bool forceRefresh) override;

private:
    std::map<std::string, std::string, std::less<>> _defaults;
    std::map<std::string, std::string, std::less<>> _fetched;
    std::map<std::string, std::string, std::less<>> _active;
    RemoteConfigFetchInfo _info;
};
