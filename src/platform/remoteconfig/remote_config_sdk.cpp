/*
 * Serves remote configuration from the local platform settings through three maps. A fetch fills
 * the fetched map, activation copies it over the active one, and reads look in the active map
 * first and then in the defaults, so fetched values stay unseen until activated. State changes and
 * outbox notes happen during the call itself; only the end of the returned task waits for a posted
 * main-thread step. Values are held as text and parsed when the caller asks for a number or a yes
 * or no.
 */
#include "platform/remoteconfig/remote_config_sdk.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/async/main_thread.h"
#include "engine/async/task_completion_source.h"
#include "engine/core/exceptions.h"
#include "engine/device/device.h"
#include "engine/device/outbox.h"
#include "engine/device/platform_settings.h"

namespace {

std::unique_ptr<IRemoteConfigSdk>& Installed() {
    static std::unique_ptr<IRemoteConfigSdk> sdk;
    return sdk;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

/// How a server value of any JSON kind reads as text: texts as they are, everything else in its JSON form.
std::string TextOf(const JsonValue& value) {
    // Taken directly because `dump` would put quotes around it; the number 42 goes through `dump`
    // and becomes the text 42.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

void Note(JsonValue call) {
    Device::Outbox().Record(LocalRemoteConfigSdk::OutboxService, call);
}

/// A task that ends with `value` at the start of the next frame, as the real SDK's callbacks come back later.
template <class T>
Task<T> Later(T value) {
    // The source is copied into the posted step, so the task can still be completed after this
    // function has returned.
    TaskCompletionSource<T> source;
    MainThread::Post([source, value = std::move(value)]() mutable { source.TrySetResult(std::move(value)); });
    return source.GetTask();
}

Task<> Later() {
    TaskCompletionSource<> source;
    MainThread::Post([source] { source.TrySetResult(); });
    return source.GetTask();
}

}  // namespace

std::string_view NameOf(RemoteConfigDependencyStatus status) {
    switch (status) {
        case RemoteConfigDependencyStatus::Available: return "Available";
        case RemoteConfigDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case RemoteConfigDependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case RemoteConfigDependencyStatus::UnavailableOther: break;
    }
    return "UnavailableOther";
}

// Spaces around the text and one leading plus are removed first, as `from_chars` accepts neither:
// " +42 " gives 42.
std::int64_t RemoteConfigValue::LongValue() const {
    std::string_view text = Trimmed(_text);
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12.5" parses as 12 and stops at the point, so it is
    // refused. A number too large for 64 bits sets `error`.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw FormatException("'" + _text + "' is not a whole number.");
    return value;
}

bool RemoteConfigValue::BooleanValue() const {
    std::string text(Trimmed(_text));
    // `tolower` is not defined for negative char values, hence the unsigned parameter.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw FormatException("'" + _text + "' is not a yes or a no.");
}

IRemoteConfigSdk* RemoteConfigSdk::Current() {
    return Installed().get();
}

void RemoteConfigSdk::Install(std::unique_ptr<IRemoteConfigSdk> sdk) {
    Installed() = std::move(sdk);
}

Task<RemoteConfigDependencyStatus> LocalRemoteConfigSdk::CheckAndFixDependenciesAsync() {
    Note({{"call", "checkDependencies"}});
    return Later(RemoteConfigDependencyStatus::Available);
}

Task<> LocalRemoteConfigSdk::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
    JsonValue noted = JsonValue::object();
    for (const auto& [key, value] : defaults) noted[key] = value;
    Note({{"call", "setDefaults"}, {"defaults", noted}});
    // Replaces all earlier defaults; keys missing from the new map lose theirs.
    _defaults = {defaults.begin(), defaults.end()};
    return Later();
}

Task<> LocalRemoteConfigSdk::FetchAsync(TimeSpan cacheExpiration) {
    Note({{"call", "fetch"}, {"cacheExpirationSeconds", cacheExpiration.TotalSeconds()}});
    // Cleared first, so a key gone from the settings also disappears at the next activation. The
    // expiration is only noted; it skips no read.
    _fetched.clear();
    if (const auto& server = Device::Settings().remoteConfig; server && server->is_object())
        for (const auto& [key, value] : server->items()) _fetched[key] = TextOf(value);
    _info = {.lastFetchStatus = LastFetchStatus::Success};
    return Later();
}

Task<bool> LocalRemoteConfigSdk::ActivateAsync() {
    Note({{"call", "activate"}});
    // Compared before the copy; a second activation with no fetch in between gives false.
    const bool changed = _active != _fetched;
    _active = _fetched;
    return Later(changed);
}

std::vector<std::string> LocalRemoteConfigSdk::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _defaults) keys.push_back(key);
    // A key in both maps is listed once, through its default.
    for (const auto& [key, value] : _active)
        if (!_defaults.contains(key)) keys.push_back(key);
    return keys;
}

RemoteConfigValue LocalRemoteConfigSdk::GetValue(std::string_view key) const {
    Note({{"call", "getValue"}, {"name", key}});
    if (auto found = _active.find(key); found != _active.end())
        return {found->second, RemoteConfigValueSource::RemoteValue};
    if (auto found = _defaults.find(key); found != _defaults.end())
        return {found->second, RemoteConfigValueSource::DefaultValue};
    // A key in neither map gives an empty text with the source `StaticValue`.
    return {};
}

Task<std::string> LocalRemoteConfigSdk::GetInstallationTokenAsync(bool forceRefresh) {
    Note({{"call", "installationToken"}, {"forceRefresh", forceRefresh}});
    return Later(std::string("local-installation"));
}
