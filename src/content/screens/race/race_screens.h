#pragma once

#include <memory>

struct CarInfo;
class PlayerRaceProgressBar;
class RaceCanvas;
class SceneObject;
namespace Velmora::Currency {
class CurrencyConfig;
}

namespace RaceScreens {

/// The race's offer, standings and results over a dimming mask, with the race's settings for this game: a day for 35
/// levels, the three race cars and then 1000 cash as first prizes.
RaceCanvas& BuildRaceCanvas(SceneObject& parent, const Velmora::Currency::CurrencyConfig* cash,
                            std::shared_ptr<const CarInfo> cars);
/// The race bar of the level's display, low over the road and under its pop-ups.
PlayerRaceProgressBar& BuildRaceProgressBar(SceneObject& parent);

}  // namespace RaceScreens
