#pragma once

#include <memory>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "monetization/analytics/analytics_interfaces.h"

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

namespace Game {

/// The snapshot of the player that travels with every analytics event: levels, play time, balances and cars. It also
/// keeps the play time, counted while the game has the player's attention.
class GlobalAnalyticsManager final : public Object,
                                     public Velmora::Analytics::IAnalyticsGeneralParameters,
                                     public IInitializableAsync {
public:
    static constexpr const char* SAVE_KEY = "GlobalAnalyticsManager";
    static constexpr const char* ANALYTICS_MANAGER_SAVE_KEY = "AnalyticsManager";
    static constexpr const char* FIREBASE_RC_SAVE_KEY = "FirebaseRemoteConfigProvider";

    class PersistentData : public Object {
    public:
        bool PlaytimeInitialized = false;
        float PlaytimeSeconds = 0;
        /// The real-time reading of the last event, in seconds since that run began.
        float LastRealtime = 0;
        /// Whether the game had the player's attention at the last event.
        bool LastFocused = false;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object),
                             (PlaytimeInitialized, PlaytimeSeconds, LastRealtime, LastFocused), (), ())
    };

    void Inject(Injector& inject) override;
    /// Until it has run, events carry none of these parameters.
    Task<> Initialize() override;
    void AddGeneralParameters(Velmora::Analytics::AnalyticsParameters& parameters) override;

    const PersistentData* Data() const { return _data.get(); }

private:
    void TickPlaytime();
    int LevelCompleteCount() const;

    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    ILevelProgressManager* _levelProgressManager = nullptr;
    ITurnLeftProgressManager* _turnLeftProgressManager = nullptr;
    IKeysManager* _keysManager = nullptr;
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    Velmora::Currency::IWalletManager* _walletManager = nullptr;
    ICharacterSkinsManager* _skinsManager = nullptr;

    std::shared_ptr<PersistentData> _data;
    bool _isInitialized = false;
    /// Whether the play-time clock has taken a reading in this run: a reading of an earlier run's clock is not one.
    bool _tickedThisRun = false;
    Velmora::Currency::CurrencyConfig* _softCurrencyConfig = nullptr;
    const GarageManagerConfig* _garageConfig = nullptr;
};

}  // namespace Game
