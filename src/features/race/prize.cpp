/*
 * Decides which race prize is on offer and grants skin prizes, with the skins manager as the only
 * record of what is already won.
 */
#include "features/race/prize.h"

#include "collection/garage/garage_control.h"
#include "collection/skins/character_skins_manager.h"
#include "flow/ui/constants.h"
#include "monetization/analytics/game_analytics_interfaces.h"

bool Prize::IsItAquired(const ICharacterSkinsManager& skins) const {
    return prizeType == PrizeType::Skin && skins.IsUnlocked(Constants::RaceModeChar, prizeId);
}

void Prize::HandleWinPrize(ICharacterSkinsManager& skins, Analytics::IGameAnalytics* analytics) const {
    if (prizeType != PrizeType::Skin) return;
    skins.Unlock(Constants::RaceModeChar, prizeId);
    skins.SetSelected(Constants::RaceModeChar, prizeId);
    if (analytics) analytics->SkinChange(GarageControl::SkinName(Constants::RaceModeChar, prizeId));
}

// The returned pointer stays owned by this variant. Empty entries are skipped.
const Prize* VariantPrize::GetNextPrize(const ICharacterSkinsManager& skins) const {
    for (const auto& prize : racePrizeTarget)
        if (prize && !prize->IsItAquired(skins)) return prize.get();
    if (!racePrizeCoin) return nullptr;
    // Checks the car ids 0 to 2 themselves, not the target list: with targets 0 and 1 owned but
    // car 2 locked, no prize is offered.
    for (int id = 0; id < 3; id++)
        if (!skins.IsUnlocked(Constants::RaceModeChar, id)) return nullptr;
    return racePrizeCoin.get();
}
