/*
 * Works out the player figures that analytics attaches to events, such as level, mode, balances,
 * cars and skin. The functions keep no state of their own: each reads the services handed in or
 * the class-wide game loader and race, and returns a fallback when one is missing. SoftBalance and
 * CarBalance search the configurations once and leave the find in a pointer the caller holds.
 * InTurnLeftLevel settles which branch LevelNumber and GameMode take.
 */
#include "monetization/analytics/game_state_readings.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include <fmt/format.h>

#include "collection/garage/garage_manager_config.h"
#include "collection/skins/character_skins_manager.h"
#include "features/race/race_manager.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_progress_manager.h"
#include "gameplay/turn_left/turn_left_progress_manager.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/remoteconfig/firebase_ab_group_config_provider.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/save/progress_interfaces.h"
#include "services/configs/config_provider.h"

namespace Game::GameStateReadings {

namespace {

// Both keys name saved records whose types belong to other classes and are only read here. A key
// changed in this place alone would find no record, and the reading would drop to 0 or to an empty
// group.
constexpr const char* AnalyticsSaveKey = "AnalyticsManager";
constexpr const char* RemoteConfigSaveKey = "FirebaseRemoteConfigProvider";
constexpr const char* SoftCurrencyName = "Bucks";
constexpr const char* SoftCurrencyWallet = "meta";

}  // namespace

bool InTurnLeftLevel() {
    Ref<GameLoader> loader = GameLoader::Instance();
    return loader && loader->IsTurnLeft();
}

int TotalGames(Velmora::SaveProgress::IProgressManager* save) {
    std::shared_ptr<::Analytics::PersistentData> record;
    if (!save || !save->TryGetValue(AnalyticsSaveKey, record) || !record) return 0;
    return std::max(0, record->TotalGames);
}

std::string AbGroup(Velmora::SaveProgress::IProgressManager* save) {
    std::shared_ptr<Velmora::FirebaseManager::FirebaseABGroupConfigProvider::PersistentData> record;
    if (!save || !save->TryGetValue(RemoteConfigSaveKey, record) || !record) return {};
    return record->AB_Group;
}

int LevelNumber(const ILevelProgressManager* levels, const ITurnLeftProgressManager* turnLeft) {
    // The lower bound covers a player with no turn-left level completed yet: 0 is reported as 1.
    if (InTurnLeftLevel()) return turnLeft ? std::max(1, turnLeft->CompletedTurnLeftLevelNum()) : 1;
    return levels ? std::max(1, levels->CurrentLevel()) : 1;
}

std::string GameMode() {
    // The loader is tested first because InTurnLeftLevel also answers false without one, which
    // would otherwise pass for "default". Turn-left comes before the race, so it wins if both
    // hold.
    if (!GameLoader::Instance()) return "unknown";
    if (InTurnLeftLevel()) return "turn_left";
    return RaceManager::RunningRace() ? "race" : "default";
}

int SoftBalance(Velmora::Configs::IConfigProvider* configs, Velmora::Currency::IWalletManager* wallets,
                Velmora::Currency::CurrencyConfig*& cache) {
    if (!configs || !wallets) return 0;
    // A failed search is not remembered, so the next call looks through the configurations again.
    if (!cache) {
        for (auto* currency : configs->GetAll<Velmora::Currency::CurrencyConfig>())
            if (currency->AssetName == SoftCurrencyName) {
                cache = currency;
                break;
            }
        if (!cache) return 0;
    }
    // A balance of 3,000,000,000 turns negative in 32 bits and reads as 0, while 4,294,967,301
    // wraps to 5.
    const std::int64_t amount = wallets->GetWallet(SoftCurrencyWallet).GetCurrencyAmount(*cache);
    // Cut to 32 bits as the providers take it, then never below 0.
    return std::max(0, int(std::int32_t(std::uint32_t(std::uint64_t(amount)))));
}

// The garage offers each cash car once, so its list of cash-car rewards owned is the cash cars owned.
int CarBalance(Velmora::Configs::IConfigProvider* configs, const ICharacterSkinsManager* skins,
               const GarageManagerConfig*& cache) {
    if (!configs || !skins) return 0;
    if (!cache) cache = configs->TryGet<GarageManagerConfig>();
    if (!cache) return 0;
    int owned = 0;
    // An empty entry, or a reward without a car id, is passed over and does not count as owned.
    for (const std::shared_ptr<InventoryCarReward>& reward : cache->CashCarRewards)
        if (std::optional<int> id = reward ? reward->CarId() : std::nullopt)
            owned += skins->IsUnlocked(CharacterSkinsManager::CashChar, *id);
    return owned;
}

std::string SkinId(const ICharacterSkinsManager* skins) {
    if (!skins) return {};
    auto [group, id] = skins->GetSelected();
    if (group.empty()) return {};
    std::string skin = fmt::format("{}_{}", group, id);
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF. Group "Cash" with id 3 gives "cash_3".
    std::ranges::transform(skin, skin.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return skin;
}

}  // namespace Game::GameStateReadings
