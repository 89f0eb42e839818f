#include "persistence/accounts/auth_manager.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/http.h"
#include "engine/device/preferences.h"
#include "engine/inject/injector.h"
#include "engine/json/json_value.h"
#include "persistence/accounts/auth_manager_config.h"
#include "persistence/accounts/guest_auth_provider.h"
#include "persistence/accounts/offline_auth_provider.h"
#include "services/app/internet_connection_manager.h"
#include "services/configs/config_provider.h"
#include "services/time/time_manager.h"

namespace Velmora::Auth {

namespace {

bool IsEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

}  // namespace

// Both pointers are set from the start, and CacheProviders replaces them only with providers it
// has found, so neither is ever null afterwards.
AuthManager::AuthManager()
    : _ownGuest(std::make_unique<GuestAuthProvider>()), _ownOffline(std::make_unique<OfflineAuthProvider>()) {
    _guestProvider = _ownGuest.get();
    _offlineProvider = _ownOffline.get();
}

// Defined here, where the guest and offline classes are complete, as unique_ptr needs in order to
// delete them.
AuthManager::~AuthManager() = default;

void AuthManager::Inject(Injector& inject) {
    inject(_configProvider, _connection, _possibleProviders);
    inject.Optional(_timeManager);
}

IAuthProvider& AuthManager::GuestProvider() {
    return *_guestProvider;
}

IAuthProvider& AuthManager::OfflineProvider() {
    return *_offlineProvider;
}

bool AuthManager::IsGuest() const {
    return _currentProvider && _currentProvider == _guestProvider;
}

bool AuthManager::IsOffline() const {
    return _currentProvider && _currentProvider == _offlineProvider;
}

Task<> AuthManager::Initialize() {
    _config = &_configProvider->Get<AuthManagerConfig>();
    LoadRecord();
    CacheProviders();
    Authenticate();
    // The flag may already be down: without a connection Finish runs within Authenticate, and a
    // provider may also answer at once.
    co_await WaitWhile([this] { return _inProgress; });
}

void AuthManager::LoadRecord() {
    try {
        _record.Load();
    } catch (const std::exception& error) {
        // A damaged record must not stop the game: the player is then asked to sign in as on a first start.
        Log::Warning("[Auth] The saved sign-in record '{}' could not be read and counts as empty: {}", PreferenceKey,
                     error.what());
        _record.SetValue({});
    }
}

// A bound guest or offline provider takes over from the manager's own. The others keep their
// order, which matters because Authenticate takes the front one when no account is saved. If two
// share an Id, the later one is found by it.
void AuthManager::CacheProviders() {
    _externalProviders.clear();
    _providersById.clear();
    for (IAuthProvider* provider : _possibleProviders) {
        if (!provider) continue;
        if (auto* guest = dynamic_cast<GuestAuthProvider*>(provider))
            _guestProvider = guest;
        else if (auto* offline = dynamic_cast<OfflineAuthProvider*>(provider))
            _offlineProvider = offline;
        else
            _externalProviders.push_back(provider);
        _providersById[provider->Id()] = provider;
    }
}

bool AuthManager::IsPlatformListed() const {
    // Before Initialize there is no config, so no platform counts as listed and Authenticate picks
    // the guest.
    if (!_config) return false;
    return std::ranges::find(_config->Platforms, Device::Application().Platform()) != _config->Platforms.end();
}

void AuthManager::Authenticate() {
    // A saved guest is treated like an empty record, so a later start on a listed platform tries
    // the first external provider again. A saved id that no bound provider has leaves the guest.
    const auto& saved = _record.Value().CurrentProviderId;
    IAuthProvider* provider = _guestProvider;
    if (!IsPlatformListed()) {
        provider = _guestProvider;
    } else if (IsEmpty(saved) || *saved == GuestAuthProvider::GuestId) {
        if (!_externalProviders.empty()) provider = _externalProviders.front();
    } else if (auto found = _providersById.find(*saved); found != _providersById.end()) {
        provider = found->second;
    }
    AttemptWith(provider);
}

void AuthManager::AttemptWith(IAuthProvider* provider) {
    // Raised before the provider is asked, because the answer may come within that call and Finish
    // lowers the flag.
    _inProgress = true;
    if (!_connection->IsConnected()) {
        Finish({.Success = false, .Error = std::nullopt, .Provider = nullptr});
        return;
    }
    (provider ? provider : _guestProvider)->Authenticate([this](AuthResult result) { Finish(result); });
}

void AuthManager::Finish(const AuthResult& result) {
    _inProgress = false;
    if (result.Success) {
        SetCurrentProvider(result.Provider ? *result.Provider : *_guestProvider);
        return;
    }
    // After a failure the record decides: a saved provider "x" with player "7" leads to the
    // offline provider, while "x" without a player id leads to the guest.
    const PersistentData& saved = _record.Value();
    if (IsEmpty(saved.CurrentProviderId) || *saved.CurrentProviderId == GuestAuthProvider::GuestId ||
        IsEmpty(saved.CurrentPlayerId)) {
        SetCurrentProvider(*_guestProvider);
        return;
    }
    // The ids are set first, because SetCurrentProvider reads them back from the provider to write
    // the record.
    _offlineProvider->SetId(*saved.CurrentProviderId);
    _offlineProvider->SetPlayerId(*saved.CurrentPlayerId);
    SetCurrentProvider(*_offlineProvider);
}

void AuthManager::SetCurrentProvider(IAuthProvider& provider) {
    if (_currentProvider == &provider) return;
    _currentProvider = &provider;
    const std::string playerId = provider.PlayerId();
    _record.SetValue({.CurrentProviderId = provider.Id(),
                      .CurrentPlayerId = playerId.empty() ? std::nullopt : std::optional(playerId)});
    _record.Save();
    // Written to the disk at once: the next start chooses by it, even after a kill.
    Device::Preferences().Save();
    // Raised last, so listeners find the new provider and its record in place.
    _onAuthProviderChanged.Invoke();
}

void AuthManager::SignOut() {
    if (_currentProvider) _currentProvider->SignOut();
    // Asks for the guest directly, since Authenticate goes by the saved record and could pick the
    // same account again.
    AttemptWith(_guestProvider);
}

void AuthManager::DelAccount(const std::string& uuid, const std::string&,
                             const std::map<std::string, std::string>& firebaseData) {
    SendDeletionRequest(uuid, firebaseData);
    SignOut();
}

std::string AuthManager::DeletionRequestBody(double eventSeconds, const std::string& bundleId, const std::string& uuid,
                                             const std::map<std::string, std::string>& firebaseData) {
    // The caller's pairs become one object, the first entry of "ids", and uuid goes into the
    // second. The time is written as text: 1700000000.5 gives "1700000000.5".
    JsonValue identity = JsonValue::object();
    for (const auto& [name, value] : firebaseData) identity[name] = value;
    JsonValue data = JsonValue::object();
    data["event_datetime"] = fmt::format("{}", eventSeconds);
    data["bundle_id"] = bundleId;
    data["platform"] = "android";
    data["ids"] = JsonValue::array({identity, JsonValue{{"type", "AppsFlyerId"}, {"value", uuid}}});
    JsonValue body = JsonValue::object();
    body["Data"] = std::move(data);
    body["PartitionKey"] = "gdpr";
    return body.dump(2);
}

void AuthManager::SendDeletionRequest(const std::string& uuid, const std::map<std::string, std::string>& firebaseData) {
    // Without a config both values count as unset, and the request is dropped with a warning.
    const std::string url = _config ? _config->RemoveDataUrl : std::string();
    const std::string token = _config ? _config->BearerToken : std::string();
    if (url.empty() || token.empty()) {
        Log::Warning("[Auth] The request to delete the account's data is not sent: its {} is not set.",
                     url.empty() ? "address" : "token");
        return;
    }
    // The token travels in the header: never over a connection that anyone on the way could read.
    if (!url.starts_with("https://")) {
        Log::Error("[Auth] The request to delete the account's data is not sent: its address is not an https one.");
        return;
    }
    const DateTime now = _timeManager ? _timeManager->CurrentDateTime() : Clock::UtcNow();
    // Divided as doubles to keep the fraction: half a second past 1970 gives 0.5, where whole
    // numbers would give 0.
    const double seconds = double(now.Ticks() - DateTime::UnixEpoch().Ticks()) / double(TimeSpan::TicksPerSecond);
    HttpRequest request{.method = "PUT",
                        .url = url,
                        .headers = {{"Authorization", token}, {"Content-Type", "application/json"}},
                        .body = DeletionRequestBody(seconds, Device::Application().BundleId(), uuid, firebaseData)};
    // Not awaited: the answer is not looked at, and a failure is not retried.
    (void)Device::Http().Send(std::move(request));
    Log::Info("[Auth] The request to delete the account's data is sent.");
}

}  // namespace Velmora::Auth
