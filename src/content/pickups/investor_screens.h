#pragma once

class SceneObject;
namespace Velmora::Currency {
class CurrencyConfig;
}

namespace pickups_content {

/// The investor's offer, the counter of their money during the ride and their goodbye panel, on the level's heads-up
/// display. `cash` is what the goodbye panel pays in.
void BuildInvestorScreens(SceneObject& hud, const Velmora::Currency::CurrencyConfig* cash);

}  // namespace pickups_content
