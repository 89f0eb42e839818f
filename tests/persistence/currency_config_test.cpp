/*
 * Loads the shipped configs and checks the one currency among them: the id, name, wallet and type
 * that it must keep.
 */
#include "persistence/economy/currency_config.h"

#include <filesystem>

#include "engine/assets/resources.h"
#include "persistence/accounts/register_account_types.h"
#include "persistence/economy/register_economy_types.h"
#include "services/assets/asset_manager.h"
#include "services/configs/config_provider.h"
#include "services/register_types.h"
#include "support/engine_test.h"

using namespace Velmora::Currency;

namespace {

TEST(AuthoredCurrencies, TheCashLivesInTheWalletMetaUnderAFixedId) {
    // Declared before the engine, so it is there while the engine is built and outlives it.
    LogCapture log;
    Engine engine;
    Services::RegisterTypes();
    Persistence::RegisterAccountTypes();
    // The economy's classes are registered before loading starts, so that the currency config's
    // class is known when its file is read.
    Persistence::RegisterEconomyTypes();
    Resources::Current().SetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
    Engine::Services().Bind<AssetManager>();
    Engine::Services().Bind<Velmora::Configs::ConfigProvider>();
    auto& provider = Engine::Services().Resolve<Velmora::Configs::ConfigProvider>();
    auto start = provider.Initialize();
    for (int frame = 0; frame < 60 && !start.IsCompleted(); frame++) engine.RunFrame(1.0 / 60);
    start.Result();
    // Nothing is filtered out here, so a single logged error fails the test.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    // Looked up by id, not by asset name, so renaming the asset would fail the name check while a
    // changed id fails the lookup.
    auto* cash = provider.Get<CurrencyConfig>("3d4f4d2d-f83c-4deb-8cf7-c551834a10f0");
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->AssetName, "Bucks");
    EXPECT_EQ(cash->WalletId, "meta");
    EXPECT_EQ(cash->Type, CurrencyType::Soft);
    EXPECT_EQ(provider.GetAll<CurrencyConfig>().size(), 1u);
}

}  // namespace
