#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"

class ICharacterSkinsManager;
namespace Analytics {
class IGameAnalytics;
}

enum class PrizeType { Skin = 0, Coin = 1 };

/// What first place wins: a race car, or cash once every race car is owned.
class Prize {
public:
    /// Shown on the race screens while the prize is offered.
    Template featuredArt3D;
    /// The prize's picture, for screens that show no model.
    std::string featuredArtImage;
    PrizeType prizeType = PrizeType::Skin;
    /// For a car: its id among the race cars.
    int prizeId = 0;

    /// A car counts once owned; cash never does, so it can be won again and again.
    bool IsItAquired(const ICharacterSkinsManager& skins) const;
    /// Unlocks and selects a car prize; cash is paid by the results screen.
    void HandleWinPrize(ICharacterSkinsManager& skins, Analytics::IGameAnalytics* analytics) const;
};

/// One set of race prizes, taken in order.
class VariantPrize {
public:
    std::string name;
    std::vector<std::shared_ptr<Prize>> racePrizeTarget;
    /// Given once all three race cars are owned; without it the race is no longer offered then.
    std::shared_ptr<Prize> racePrizeCoin;

    /// The first prize not yet won, the cash prize once every race car is owned, else none.
    const Prize* GetNextPrize(const ICharacterSkinsManager& skins) const;
};

/// An opponent's name, as the race's saved opponent records are named.
struct FakeRacePlayerDetails {
    std::string name;
    float percentWhenRaceEnd = 0;
};
