#pragma once

#include <string>

#include "services/configs/config.h"

namespace Game {

/// How the advertising-events SDK is started on each store. The access tokens are deployment settings that ship
/// empty; they never reach the log or the outbox.
class TikTokAdapterConfig final : public Velmora::Configs::Config, public Velmora::Configs::ISingletonConfig {
public:
    std::string IosAppSecret;
    std::string IosAppId;
    std::string IosTikTokAppId;
    std::string AndroidAppSecret;
    std::string AndroidAppId;
    std::string AndroidTikTokAppId;
    bool IsEnabledIos = true;
    bool IsEnabledAndroid = true;
    /// How the advertising platform names the ad-mediation SDK that the game's ads come through.
    std::string AdMediationPlatform;

    /// The switch of the store this build is for.
    bool IsEnabledForCurrentPlatform() const;

    BOOST_DESCRIBE_CLASS(TikTokAdapterConfig, (Velmora::Configs::Config, Velmora::Configs::ISingletonConfig),
                         (IosAppSecret, IosAppId, IosTikTokAppId, AndroidAppSecret, AndroidAppId, AndroidTikTokAppId,
                          IsEnabledIos, IsEnabledAndroid, AdMediationPlatform),
                         (), ())
};

}  // namespace Game
