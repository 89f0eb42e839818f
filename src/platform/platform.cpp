#include "platform/platform.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/platform_settings.h"
#include "platform/ads/ad_mediation_sdk.h"
#include "platform/ads/local_ad_mediation_sdk.h"
#include "platform/analytics/ad_events_sdk.h"
#include "platform/analytics/event_analytics_sdk.h"
#include "platform/analytics/product_analytics_sdk.h"
#include "platform/app/phone_application.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/consent/consent_form_sdk.h"
#include "platform/crash/crash_report_sdk.h"
#include "platform/files/data_folder.h"
#include "platform/files/data_folder_lock.h"
#include "platform/files/local_file_system.h"
#include "platform/gameservices/folder_game_services.h"
#include "platform/gameservices/platform_achievements.h"
#include "platform/http/curl_http_client.h"
#include "platform/identity/app_id_provider.h"
#include "platform/outbox/file_outbox.h"
#include "platform/preferences/preference_store.h"
#include "platform/push/push_messaging_sdk.h"
#include "platform/remoteconfig/remote_config_sdk.h"
#include "platform/review/native_popup_plugin.h"
#include "platform/settings/platform_settings_file.h"
#include "platform/store/purchase_store.h"

Platform::Platform(const Options& options) {
    auto folder = DataFolder::Resolve(options.dataFolder);
    auto application =
        std::make_unique<PhoneApplication>(PhoneApplication::Options{.dataFolder = folder,
                                                                     .version = options.version,
                                                                     .debug = options.debug,
                                                                     .assetsFolder = options.assetsFolder});

    auto files = std::make_unique<LocalFileSystem>();
    files->CreateDirectories(folder);
    // Before anything reads the folder: a second game must not even move a damaged file aside.
    _lock = std::make_unique<DataFolderLock>(folder);
    // Read before the game services and the HTTP client are made, as both are built from these
    // settings.
    auto settings = std::make_unique<PlatformSettings>(ReadPlatformSettings(*files, folder));
    auto preferences = std::make_unique<PreferenceStore>(*files, folder / "preferences.json");
    // The outbox keeps a reference to the file system. Moving the owning pointer into Device below
    // leaves the object at the same address, so the reference holds.
    auto outbox = std::make_unique<FileOutbox>(*files, folder / "outbox");
    auto gameServices = std::make_unique<FolderGameServices>(settings->gameServices);
    // The router takes a copy of the settings, because the client goes on using it after the
    // original has been handed to Device.
    auto http =
        std::make_unique<CurlHttpClient>([routes = *settings](std::string_view url) { return routes.Route(url); });

    Log::Info("The data folder is '{}'.", folder.string());
    // Nothing is installed until all the objects above exist, so a failure to lock the folder or
    // read the settings leaves Device untouched. From here on the local pointers are empty once
    // moved.
    Device::Install(std::move(application));
    Device::Install(std::move(files));
    Device::Install(std::move(settings));
    Device::Install(std::move(preferences));
    Device::Install(std::move(outbox));
    Device::Install(std::move(http));
    Device::Install(std::move(gameServices));
    AppIdProvider::Install(std::make_unique<LocalAppIdProvider>());
    RemoteConfigSdk::Install(std::make_unique<LocalRemoteConfigSdk>());
    AdMediationSdk::Install(std::make_unique<LocalAdMediationSdk>());
    EventAnalyticsSdk::Install(std::make_unique<LocalEventAnalyticsSdk>());
    AttributionSdk::Install(std::make_unique<LocalAttributionSdk>());
    CrashReportSdk::Install(std::make_unique<LocalCrashReportSdk>());
    PushMessagingSdk::Install(std::make_unique<LocalPushMessagingSdk>());
    ProductAnalyticsSdk::Install(std::make_unique<LocalProductAnalyticsSdk>());
    AdEventsSdk::Install(std::make_unique<LocalAdEventsSdk>());
    PlatformAchievements::Install(std::make_unique<LocalPlatformAchievements>());
    ConsentFormSdk::Install(std::make_unique<LocalConsentFormSdk>());
    NativePopupPlugin::Install(std::make_unique<LocalNativePopupPlugin>());
    PurchaseStore::Install(std::make_unique<LocalPurchaseStore>());
}

Platform::~Platform() {
    PurchaseStore::Install(nullptr);
    NativePopupPlugin::Install(nullptr);
    ConsentFormSdk::Install(nullptr);
    PlatformAchievements::Install(nullptr);
    AdEventsSdk::Install(nullptr);
    ProductAnalyticsSdk::Install(nullptr);
    PushMessagingSdk::Install(nullptr);
    AdMediationSdk::Install(nullptr);
    CrashReportSdk::Install(nullptr);
    AttributionSdk::Install(nullptr);
    EventAnalyticsSdk::Install(nullptr);
    RemoteConfigSdk::Install(nullptr);
    AppIdProvider::Install(nullptr);
    Device::Uninstall();
}
