#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/initialization/initializable_async.h"
#include "common/utility/preference_object.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "persistence/accounts/auth_interfaces.h"

class IInternetConnectionManager;

namespace Velmora::Configs {
class IConfigProvider;
}
namespace Velmora::Time {
class ITimeManager;
}

namespace Velmora::Auth {

class AuthManagerConfig;
class GuestAuthProvider;
class OfflineAuthProvider;

/// Decides once at start-up whose progress the game plays: the platform account, the guest, or, when the device
/// cannot sign in, the account signed in last time (the offline provider). The choice is kept in the preference store
/// under "Velmora.Auth" and drives the next start.
class AuthManager final : public Object, public IAuthManager, public IInitializableAsync {
public:
    static constexpr const char* PreferenceKey = "Velmora.Auth";

    struct PersistentData {
        std::optional<std::string> CurrentProviderId;
        std::optional<std::string> CurrentPlayerId;

        BOOST_DESCRIBE_CLASS(PersistentData, (), (CurrentProviderId, CurrentPlayerId), (), ())
    };

    AuthManager();
    ~AuthManager() override;
    void Inject(Injector& inject) override;

    Velmora::DisposableActions::DisposableAction<>& OnAuthProviderChanged() override { return _onAuthProviderChanged; }
    IAuthProvider& GuestProvider() override;
    IAuthProvider& OfflineProvider() override;
    IAuthProvider* CurrentProvider() const override { return _currentProvider; }
    bool InProgress() const override { return _inProgress; }
    bool IsGuest() const override;
    bool IsOffline() const override;
    /// Picks a provider and starts an attempt; returns at once.
    void Authenticate() override;
    /// Signs the current provider out and falls back to the guest.
    void SignOut() override;
    /// Sends the request to delete the account's data, without waiting for it, then signs out.
    void DelAccount(const std::string& uuid, const std::string& appId,
                    const std::map<std::string, std::string>& firebaseData) override;

    /// Ends once the first attempt has settled.
    Task<> Initialize() override;

    const PersistentData& Record() const { return _record.Value(); }
    /// The request body of `DelAccount`, for a clock reading in seconds since 1970.
    static std::string DeletionRequestBody(double eventSeconds, const std::string& bundleId, const std::string& uuid,
                                           const std::map<std::string, std::string>& firebaseData);

private:
    void LoadRecord();
    void CacheProviders();
    bool IsPlatformListed() const;
    void AttemptWith(IAuthProvider* provider);
    void Finish(const AuthResult& result);
    void SetCurrentProvider(IAuthProvider& provider);
    void SendDeletionRequest(const std::string& uuid, const std::map<std::string, std::string>& firebaseData);

    Velmora::DisposableActions::DisposableAction<> _onAuthProviderChanged;
    GuestAuthProvider* _guestProvider = nullptr;
    OfflineAuthProvider* _offlineProvider = nullptr;
    IAuthProvider* _currentProvider = nullptr;
    bool _inProgress = false;
    std::vector<IAuthProvider*> _possibleProviders;
    std::vector<IAuthProvider*> _externalProviders;
    std::map<std::string, IAuthProvider*> _providersById;

    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    IInternetConnectionManager* _connection = nullptr;
    Velmora::Time::ITimeManager* _timeManager = nullptr;
    const AuthManagerConfig* _config = nullptr;
    Velmora::Utility::PreferenceObject<PersistentData> _record{PreferenceKey};
    /// Used when the container binds no guest or offline provider.
    std::unique_ptr<GuestAuthProvider> _ownGuest;
    std::unique_ptr<OfflineAuthProvider> _ownOffline;
};

}  // namespace Velmora::Auth
