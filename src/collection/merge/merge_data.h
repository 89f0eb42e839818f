#pragma once

#include <vector>

#include "collection/merge/cell_data.h"
#include "persistence/economy/currency_amount.h"
#include "services/configs/config.h"

namespace Game::Audio {
class AudioTrack;
}
namespace Velmora::Inventory {
template <class TItem>
class InventoryItemConfig;
}

namespace Data::Items {
class IMergeItemConfig;
}

namespace Data::Merge {

/// The merge board: its item kinds, the buy price, the field and the equipment row, which cells start locked, the
/// level range of bought items, the ad cooldown and the sounds. A saved board keeps the cells it was built with.
class MergeData final : public Velmora::Configs::TypedConfig {
public:
    /// Every entry is also an `IMergeItemConfig`, in the order random choices and next levels are looked up.
    std::vector<Velmora::Inventory::InventoryItemConfig<void>*> mergeItemConfigs;
    Velmora::Currency::CurrencyAmount basePriceBuy;
    int priceMultiplier = 0;
    FieldSize sizeField;
    /// For every cell without its own entry, and for every equipment cell.
    CellData defaultCellData;
    std::vector<CellData> uniqueUnlockCells;
    /// Levels below the highest merged level for the top of the range that buying draws from.
    int RandomLevelSubtractMin = 1;
    /// Levels below the highest merged level for the bottom of that range.
    int RandomLevelSubtractMax = 5;
    int sizeInventory = 0;
    /// Seconds between two free items for a rewarded ad.
    int cooldownRewards = 0;
    Game::Audio::AudioTrack* buyItemSoundData = nullptr;
    Game::Audio::AudioTrack* mergeItemSoundData = nullptr;
    Game::Audio::AudioTrack* sellItemSoundData = nullptr;

    const Velmora::Currency::CurrencyAmount& BasePriceBuy() const { return basePriceBuy; }
    int PriceMultiplier() const { return priceMultiplier; }
    const FieldSize& SizeField() const { return sizeField; }
    const CellData& DefaultCellData() const { return defaultCellData; }
    const std::vector<CellData>& UniqueUnlockCells() const { return uniqueUnlockCells; }
    int SizeInventory() const { return sizeInventory; }
    int CooldownRewards() const { return cooldownRewards; }
    Game::Audio::AudioTrack* BuyItemSoundData() const { return buyItemSoundData; }
    Game::Audio::AudioTrack* MergeItemSoundData() const { return mergeItemSoundData; }
    Game::Audio::AudioTrack* SellItemSoundData() const { return sellItemSoundData; }

    /// `mergeItemConfigs` seen as merge item kinds, made on the first read; an entry that is none is left out.
    const std::vector<Data::Items::IMergeItemConfig*>& MergeItemConfigs() const;

    BOOST_DESCRIBE_CLASS(MergeData, (Velmora::Configs::TypedConfig),
                         (mergeItemConfigs, basePriceBuy, priceMultiplier, sizeField, defaultCellData,
                          uniqueUnlockCells, RandomLevelSubtractMin, RandomLevelSubtractMax, sizeInventory,
                          cooldownRewards, buyItemSoundData, mergeItemSoundData, sellItemSoundData),
                         (), ())

private:
    mutable std::vector<Data::Items::IMergeItemConfig*> _mergeItemConfigs;
    mutable bool _mergeItemConfigsBuilt = false;
};

}  // namespace Data::Merge
