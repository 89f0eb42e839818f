#pragma once

#include <functional>
#include <string>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"

class GarageManagerConfig;
class ICharacterSkinsManager;
class IKeysManager;
class ILevelProgressManager;

namespace Velmora::SaveProgress {
class IProgressManager;
}
namespace Velmora::Configs {
class IConfigProvider;
}
namespace Velmora::Currency {
class CurrencyConfig;
class IWalletManager;
}  // namespace Velmora::Currency
namespace Game {
class ITurnLeftProgressManager;
}

namespace Analytics {

class ICrashlyticsReporter;

/// Keeps the crash reporter's game-state keys current, so that a crash report shows where the player was. The game
/// analytics drives it at its start-up, at every level start and finish, and on window and skin changes.
class CrashlyticsContextUpdater final : public Object, public IInitializableAsync {
public:
    static constexpr const char* ANALYTICS_MANAGER_SAVE_KEY = "AnalyticsManager";
    static constexpr const char* FIREBASE_RC_SAVE_KEY = "FirebaseRemoteConfigProvider";

    void Inject(Injector& inject) override;
    void SetReporter(ICrashlyticsReporter* reporter) { _crashlytics = reporter; }
    /// Listed after the services it reads: until then only the last window is written, since reading a service
    /// before its start-up (a wallet, above all) would make it anew over its saved state.
    Task<> Initialize() override;

    /// Writes the game-state keys (level, balances, mode, scene, skin, last window), once the reporter is ready;
    /// keys dropped before that come back at the next call. A key that fails is told and the next one written.
    void SyncGameState();
    /// None becomes the empty text.
    void SetLastWindow(const std::string& windowId);
    void LogBreadcrumb(const std::string& message);
    void SetKey(const std::string& key, const std::string& value);

private:
    void Write(const char* key, const std::function<void(const char*)>& write);

    ICrashlyticsReporter* _crashlytics = nullptr;
    std::string _lastWindow;
    bool _servicesStarted = false;
    Velmora::Currency::CurrencyConfig* _softCurrencyConfig = nullptr;
    const GarageManagerConfig* _garageConfig = nullptr;

    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    ILevelProgressManager* _levelProgressManager = nullptr;
    Game::ITurnLeftProgressManager* _turnLeftProgressManager = nullptr;
    IKeysManager* _keysManager = nullptr;
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    Velmora::Currency::IWalletManager* _walletManager = nullptr;
    ICharacterSkinsManager* _skinsManager = nullptr;
};

}  // namespace Analytics
