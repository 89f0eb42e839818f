/*
 * Starts the advertising-events SDK from the injected config and forwards ad revenue to it as a
 * list of named properties. Initialize has to run after Inject, because it reads the config
 * through the provider, and it sets the ready flag only when the platform's switch is on and the
 * device has an SDK. SendAdRevenue checks that flag first, so impressions that arrive earlier, or
 * on a device where the start was skipped, are dropped and not queued.
 */
#include "monetization/analytics/providers/tik_tok_adapter.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/inject/injector.h"
#include "monetization/analytics/providers/tik_tok_adapter_config.h"
#include "platform/analytics/ad_events_sdk.h"
#include "services/configs/config_provider.h"

namespace Game {

// Whatever is not an iPhone follows the Android switch, including the case where no application
// object exists yet. With IsEnabledIos false and IsEnabledAndroid true, an iPhone gives false,
// while an editor or a run without an application gives true.
bool TikTokAdapterConfig::IsEnabledForCurrentPlatform() const {
    const bool iPhone = Device::HasApplication() && Device::Application().Platform() == RuntimePlatform::IPhone;
    return iPhone ? IsEnabledIos : IsEnabledAndroid;
}

void TikTokAdapter::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_configProvider);
}

Task<> TikTokAdapter::Initialize() {
    _config = &_configProvider->Get<TikTokAdapterConfig>();
    if (!_config->IsEnabledForCurrentPlatform()) {
        ::Log::Info("[TikTokAdapter] The advertising-events SDK is disabled for this platform.");
        return CompletedTask();
    }
    IAdEventsSdk* sdk = AdEventsSdk::Current();
    if (!sdk) {
        ::Log::Warning("[TikTokAdapter] This device has no advertising-events SDK; ad revenue stays here.");
        return CompletedTask();
    }
    const AdEventsSdkConfiguration configuration{.iosAccessToken = _config->IosAppSecret,
                                                 .iosAppId = _config->IosAppId,
                                                 .iosPlatformAppId = _config->IosTikTokAppId,
                                                 .androidAccessToken = _config->AndroidAppSecret,
                                                 .androidAppId = _config->AndroidAppId,
                                                 .androidPlatformAppId = _config->AndroidTikTokAppId,
                                                 .autoEventTracking = false,
                                                 .verboseLogs = true};
    // The handler captures nothing and only logs, so it can run at any later time without
    // depending on this adapter still being alive.
    sdk->Initialize(configuration, [](bool success, int code, const std::string& message) {
        if (success)
            ::Log::Info("[TikTokAdapter] The advertising-events SDK has started.");
        else
            ::Log::Error("[TikTokAdapter] The advertising-events SDK did not start: {} {}", code, message);
    });
    sdk->StartTracking();
    // Set as soon as the start has been requested, without waiting for the handler above. The two
    // early returns leave it false.
    _isInitialized = true;
    return CompletedTask();
}

void TikTokAdapter::SendAdRevenue(const std::string&, double revenue, const std::string& networkName,
                                  const std::string& adUnitId, const std::string& placement, const std::string& adType,
                                  const std::string& country) {
    // This also protects the _config access below: the flag becomes true only after Initialize has
    // stored the pointer.
    if (!_isInitialized) return;
    IAdEventsSdk* sdk = AdEventsSdk::Current();
    const std::vector<IAdEventsSdk::Property> properties{{"device_ad_mediation_platform", _config->AdMediationPlatform},
                                                         {"revenue", revenue},
                                                         {"country_code", country},
                                                         {"network_name", networkName},
                                                         {"ad_format", adType},
                                                         {"ad_unit_id", adUnitId},
                                                         {"placement", placement},
                                                         {"network_placement", std::string()}};
    // The values are a variant of text and number, so each is formatted through a visit. A revenue
    // of 0.01 becomes the line "revenue : 0.01".
    if (Device::HasApplication() && Device::Application().IsDebug()) {
        std::string line;
        for (const auto& [name, value] : properties)
            std::visit([&](const auto& v) { line += fmt::format("{} : {}\n", name, v); }, value);
        ::Log::Info("[TikTokAdapter] ad revenue\n{}", line);
    }
    if (sdk) sdk->TrackAdRevenue(properties, "");
}

}  // namespace Game
