// The configuration collection the game ships: every entry reads as its class, with the values the game relies on.
#include <gmock/gmock.h>

#include <filesystem>

#include "app/register_game_types.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "monetization/ads/ad_manager_config.h"
#include "monetization/ads/ad_manager_remote_firebase_config.h"
#include "monetization/ads/app_lovin_config.h"
#include "monetization/analytics/providers/app_metrica_config.h"
#include "monetization/analytics/providers/apps_flyer_config.h"
#include "persistence/accounts/auth_manager_config.h"
#include "persistence/save/progress_config.h"
#include "services/assets/asset_manager.h"
#include "services/audio/audio_config.h"
#include "services/configs/config_provider.h"
#include "services/online-tables/online_config_settings.h"
#include "services/online-tables/table_experiment.h"
#include "support/log_capture.h"

namespace {

TEST(ShippedConfigs, LoadWithFixedIdsAndTheValuesTheServicesRelyOn) {
    // Stands before the engine and the registration, so that errors logged by either of them, or
    // by the loading, are still there for TakeErrors below.
    LogCapture log;
    Engine engine;
    RegisterGameTypes();
    // The assets are looked up beside the test's own executable, which /proc/self/exe links to on
    // Linux, so the working directory of the run does not matter.
    Resources::Current().SetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
    Engine::Services().Bind<AssetManager>();
    Engine::Services().Bind<Velmora::Configs::ConfigProvider>();
    auto& configs = Engine::Services().Resolve<Velmora::Configs::ConfigProvider>();
    auto start = configs.Initialize();
    // Initialize may need several frames to finish. The loop runs frames until it has, but at most
    // 60, which is one second of game time, so a start that hangs cannot hang the test.
    for (int frame = 0; frame < 60 && !start.IsCompleted(); frame++) engine.RunFrame(1.0 / 60);
    start.Result();
    // This covers the entries that no line below asks for: an entry that logs an error while it
    // loads fails the test here, even if every value checked later is right.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    auto& audio = configs.Get<Game::Audio::AudioConfig>();
    EXPECT_EQ(audio.IdText(), "3f6b2c1e-8d4a-4f0b-9c2e-5a7d1e9b4c01");
    EXPECT_EQ(*audio.GetMixerParameter(Game::Audio::AudioTrackGroup::Music), "MusicVolume");
    EXPECT_EQ(*audio.GetMixerParameter(Game::Audio::AudioTrackGroup::Sfx), "SfxVolume");
    // For these two only their presence in the collection is checked, so their values can change
    // without touching this test.
    EXPECT_NE(configs.TryGet<TableExperiment>(), nullptr);
    EXPECT_NE(configs.TryGet<OnlineConfigSettings>(), nullptr);

    // No account deletion leaves the game until an address and a token are set; saves write ten files a frame.
    auto& auth = configs.Get<Velmora::Auth::AuthManagerConfig>();
    EXPECT_EQ(auth.RemoveDataUrl, "");
    EXPECT_EQ(auth.BearerToken, "");
    // ElementsAre matches the whole list, so adding a second platform to the config fails here as
    // well as removing Android.
    EXPECT_THAT(auth.Platforms, testing::ElementsAre(RuntimePlatform::Android));
    EXPECT_EQ(configs.Get<Velmora::SaveProgress::ProgressConfig>().BatchSize, 10);

    auto& events = configs.Get<Velmora::Analytics::AppMetrica::AppMetricaConfig>();
    // The key, like the ad unit identifiers further down, is only required to be filled in; its
    // value can be replaced without changing the test.
    EXPECT_FALSE(events.ApiKey.empty());
    EXPECT_EQ(events.SessionTimeoutSec, 300u);
    auto& attribution = configs.Get<Velmora::Analytics::AppsFlyer::AppsFlyerConfig>();
    EXPECT_TRUE(attribution.GetConversionData);
    // The filter is shipped switched off, yet its text is still expected in the next line, so both
    // have to stay as they are.
    EXPECT_FALSE(attribution.IsEnableCustomEventFilter);
    EXPECT_EQ(attribution.CustomEventFilter, "af_");

    const auto& units = configs.Get<Velmora::Ads::AppLovinConfig>();
    EXPECT_FALSE(units.AndroidRewardedIdentifier.empty());
    EXPECT_FALSE(units.AndroidInterstitialIdentifier.empty());
    EXPECT_FALSE(units.AndroidBannerIdentifier.empty());
    EXPECT_TRUE(units.IsEnabledBannerAndroid);
    EXPECT_EQ(units.BannerBackgroundColor.a, 1);
    const auto& ads = configs.Get<Velmora::Ads::AdManagerConfig>();
    EXPECT_EQ(ads.InterstitialCooldownAfterInterstitial, 15);
    EXPECT_EQ(ads.sortOrderRewardLoadingCanvas, 10);
    EXPECT_TRUE(configs.Get<Velmora::Ads::AdManagerRemoteFirebaseConfig>().IsSendLeaveAdAnalytics);
}

}  // namespace
