/*
 * Loads the game's real configuration collection through the provider and checks that the ad
 * configs are in it with the expected settings. The provider must be bound after the types are
 * registered and the asset root is set, and initialized before any config is asked for.
 */
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/inject/container.h"
#include "monetization/ads/ad_manager_config.h"
#include "monetization/ads/ad_manager_remote_firebase_config.h"
#include "monetization/ads/app_lovin_config.h"
#include "monetization/ads/register_ad_types.h"
#include "services/assets/asset_manager.h"
#include "services/configs/config_provider.h"
#include "services/register_types.h"
#include "support/engine_test.h"

using namespace Velmora::Ads;

// The game's own collection, as the configuration service reads it at start-up.
TEST_F(EngineTest, TheGameShipsTheAdNetworksUnitsAndTheAdSettings) {
    Services::RegisterTypes();
    Ads::RegisterTypes();
    // The build links the repository's assets beside the programs.
    Resources::Current().SetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
    Engine::Services().Bind<AssetManager>();
    Engine::Services().Bind<Velmora::Configs::ConfigProvider>();
    auto& provider = Engine::Services().Resolve<Velmora::Configs::ConfigProvider>();
    Await(provider.Initialize());

    const AppLovinConfig& units = provider.Get<AppLovinConfig>();
    // Identifiers are only checked for being filled in, so changing one does not break the test.
    EXPECT_FALSE(units.AndroidRewardedIdentifier.empty());
    EXPECT_FALSE(units.AndroidInterstitialIdentifier.empty());
    EXPECT_FALSE(units.AndroidBannerIdentifier.empty());
    EXPECT_TRUE(units.IsEnabledBannerAndroid);
    // An alpha of 1 makes the banner's background fully opaque.
    EXPECT_EQ(units.BannerBackgroundColor.a, 1);
    const AdManagerConfig& settings = provider.Get<AdManagerConfig>();
    EXPECT_EQ(settings.InterstitialCooldownAfterInterstitial, 15);
    EXPECT_EQ(settings.sortOrderRewardLoadingCanvas, 10);
    EXPECT_TRUE(provider.Get<AdManagerRemoteFirebaseConfig>().IsSendLeaveAdAnalytics);
}
