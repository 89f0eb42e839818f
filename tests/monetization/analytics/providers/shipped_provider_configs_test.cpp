/*
 * Loads the configuration collection from the assets folder beside the test program and checks the
 * provider settings in it. The types are registered before the configs are read, because entries
 * are turned into objects of their registered classes.
 */
#include <filesystem>

#include "engine/assets/resources.h"
#include "monetization/analytics/providers/app_metrica_config.h"
#include "monetization/analytics/providers/apps_flyer_config.h"
#include "monetization/analytics/register_analytics_types.h"
#include "services/assets/asset_manager.h"
#include "services/configs/config_provider.h"
#include "services/register_types.h"
#include "support/engine_test.h"

// The configuration collection the game ships holds the providers' settings, readable as their classes.
TEST_F(EngineTest, TheShippedCollectionStartsBothProviders) {
    Services::RegisterTypes();
    Velmora::Analytics::RegisterAnalyticsTypes();
    // On Linux this link names the running program, so the assets are found whatever folder the
    // test is started from.
    Resources::Current().SetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
    Engine::Services().Bind<AssetManager>();
    Engine::Services().Bind<Velmora::Configs::ConfigProvider>();
    auto& configs = Engine::Services().Resolve<Velmora::Configs::ConfigProvider>();
    Await(configs.Initialize());

    auto& events = configs.Get<Velmora::Analytics::AppMetrica::AppMetricaConfig>();
    // Asks only that a key is present; its value is left out of the test.
    EXPECT_FALSE(events.ApiKey.empty());
    EXPECT_EQ(events.SessionTimeoutSec, 300u);
    auto& attribution = configs.Get<Velmora::Analytics::AppsFlyer::AppsFlyerConfig>();
    EXPECT_TRUE(attribution.GetConversionData);
    EXPECT_FALSE(attribution.IsEnableCustomEventFilter);
    EXPECT_EQ(attribution.CustomEventFilter, "af_");
}
