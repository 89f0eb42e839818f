#pragma once

#include <string>

class GarageManagerConfig;
class ICharacterSkinsManager;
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

/// The player's state as the analytics events and the crash reports both tell it. A missing service gives the
/// reading's plain fallback.
namespace Game::GameStateReadings {

/// The game loader exists and plays a turn-left level.
bool InTurnLeftLevel();
/// Level starts ever counted by the game analytics, not below 0.
int TotalGames(Velmora::SaveProgress::IProgressManager* save);
/// The saved A/B group, empty until one is saved.
std::string AbGroup(Velmora::SaveProgress::IProgressManager* save);
/// The turn-left levels completed in a turn-left level, otherwise the current level; at least 1.
int LevelNumber(const ILevelProgressManager* levels, const ITurnLeftProgressManager* turnLeft);
/// "unknown" without a game loader, "turn_left" in a turn-left level, "race" while a race runs, else "default".
std::string GameMode();
/// The soft currency, kept in `cache` once found.
int SoftBalance(Velmora::Configs::IConfigProvider* configs, Velmora::Currency::IWalletManager* wallets,
                Velmora::Currency::CurrencyConfig*& cache);
/// The cash cars owned among the garage's cash-car rewards; the garage configuration is kept in `cache` once found.
int CarBalance(Velmora::Configs::IConfigProvider* configs, const ICharacterSkinsManager* skins,
               const GarageManagerConfig*& cache);
/// The selected skin as "group_id" lower-cased, empty when no group is selected.
std::string SkinId(const ICharacterSkinsManager* skins);

}  // namespace Game::GameStateReadings
