/*
 * Connects the game's analytics to the install-attribution SDK. `Initialize` configures and starts
 * the SDK and routes its conversion answer to the callback listener, whose event this adapter
 * raises again as its own. `ReportEvent` and `SendAdRevenue` first ask `IsSilenced`, which a
 * subclass can override, then look up the current SDK and return quietly if there is none.
 * Services must be set, by `Inject` or `SetServices`, before `Initialize` runs.
 */
#include "monetization/analytics/providers/apps_flyer_adapter.h"

#include <algorithm>
#include <cctype>

#include "common/events/observable_extensions.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/inject/injector.h"
#include "monetization/analytics/analytics_parameters_extensions.h"
#include "monetization/analytics/providers/apps_flyer_callback_listener.h"
#include "monetization/analytics/providers/apps_flyer_config.h"
#include "platform/attribution/attribution_sdk.h"
#include "services/app/application_identity_manager.h"
#include "services/configs/config_provider.h"

namespace Velmora::Analytics::AppsFlyer {

namespace {

std::string Lower(std::string text) {
    // The lambda takes an `unsigned char` because `std::tolower` is undefined for negative values
    // other than `EOF`, which a plain `char` above 0x7F may become.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

void AppsFlyerAdapter::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_configProvider);
    inject.Optional(_applicationIdentityManager);
    inject.Optional(_appsFlyerCallbackListener);
}

void AppsFlyerAdapter::SetServices(Velmora::Configs::IConfigProvider* configs, IApplicationIdentityManager* identity,
                                   AppsFlyerCallbackListener* listener) {
    // Sets the same three pointers as `Inject`. The identity and the listener may be null, as they
    // are checked before use; `configs` may not, because `Initialize` dereferences it.
    _configProvider = configs;
    _applicationIdentityManager = identity;
    _appsFlyerCallbackListener = listener;
}

Task<> AppsFlyerAdapter::Initialize() {
    _config = &_configProvider->Get<AppsFlyerConfig>();
    IAttributionSdk* sdk = AttributionSdk::Current();
    // `_isInitialized` stays false here, although the returned task is complete.
    if (!sdk) {
        Log::Warning("[AppsFlyerAdapter] This device has no attribution SDK.");
        return CompletedTask();
    }
    sdk->SetDebug(Device::HasApplication() && Device::Application().IsDebug());

    IAttributionSdk::ConversionDataHandler onConversionData;
    // The handler stays empty unless the config asks for conversion data and a listener is bound.
    // It holds a `Ref` and checks it on each answer, because the SDK may answer after the listener
    // has gone.
    if (_config->GetConversionData && _appsFlyerCallbackListener)
        onConversionData = [listener = Ref<AppsFlyerCallbackListener>(_appsFlyerCallbackListener)](std::string data) {
            if (AppsFlyerCallbackListener* alive = listener.Get()) alive->onConversionDataSuccess(data);
        };
    sdk->Initialize(_config->DevKey, _config->AppID, std::move(onConversionData));

    // The player's id is set between `Initialize` and `Start`, so the SDK already has it when it
    // starts. Without an id the SDK starts all the same.
    if (_applicationIdentityManager && _applicationIdentityManager->CUID())
        sdk->SetCustomerUserId(*_applicationIdentityManager->CUID());
    sdk->Start();

    // Passes the listener's event on, so that users of this adapter need not know the listener.
    // The `Ref` keeps a late answer from reaching a destroyed adapter.
    if (_appsFlyerCallbackListener)
        DisposableActions::AddListener(_appsFlyerCallbackListener->OnConversionDataSuccess(),
                                       [self = Ref<AppsFlyerAdapter>(this)] {
                                           if (AppsFlyerAdapter* adapter = self.Get())
                                               adapter->_onConversionDataSuccess.Invoke();
                                       });
    _isInitialized = true;
    return CompletedTask();
}

void AppsFlyerAdapter::ReportEvent(const std::string& name, const AnalyticsParameters& parameters,
                                   const AnalyticsParameters& generalParameters) {
    if (IsSilenced()) return;
    // The prefix test is case-sensitive. With the filter on and the prefix "af_", "af_level"
    // passes, while "level" and "AF_level" are dropped.
    if (_config && _config->IsEnableCustomEventFilter && !name.starts_with(_config->CustomEventFilter)) return;
    IAttributionSdk* sdk = AttributionSdk::Current();
    if (!sdk) return;
    AttributionValues values;
    // General parameters are merged into the event's own, and numbers too become text, since the
    // values are sent as strings.
    for (const auto& [parameter, value] :
         AnalyticsParametersExtensions::WithGeneralParameters(parameters, generalParameters))
        values.emplace_back(parameter, ToText(value));
    sdk->SendEvent(name, values);
}

void AppsFlyerAdapter::SendAdRevenue(const std::string&, double revenue, const std::string& networkName,
                                     const std::string& adUnitId, const std::string& placement,
                                     const std::string& adType, const std::string& country) {
    if (IsSilenced()) return;
    IAttributionSdk* sdk = AttributionSdk::Current();
    if (!sdk) return;
    Log::Info("[AppsFlyerAdapter] Ad revenue: network {}, mediation {}, revenue {}, type {}, unit {}, placement {}",
              networkName, MediationNetwork, revenue, adType, adUnitId, placement);
    // The currency is fixed, so `revenue` must be given in US dollars. Network name and placement
    // are lowered, so "MyNet" and "mynet" are reported as one network; ad unit, ad type and
    // country go out as given. The platform id is not used.
    sdk->LogAdRevenue(
        {.networkName = Lower(networkName),
         .mediationNetwork = MediationNetwork,
         .currency = "USD",
         .revenue = revenue,
         .additionalParameters = {
             {"ad_unit", adUnitId}, {"ad_type", adType}, {"placement", Lower(placement)}, {"location", country}}});
}

std::optional<std::string> AppsFlyerAdapter::GetConversionData(const std::string& key) const {
    // Reads straight from the listener, so a value is available as soon as the listener has stored
    // it; without a listener there is none.
    return _appsFlyerCallbackListener ? _appsFlyerCallbackListener->GetConversionData(key) : std::nullopt;
}

}  // namespace Velmora::Analytics::AppsFlyer
