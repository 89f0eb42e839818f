#pragma once

class HomePanelControl;
class SceneObject;
namespace Velmora::Currency {
class CurrencyConfig;
}

namespace HomeScreens {

/// The home overlay of a level: the garage and merge-board buttons on the left, the VIP badge and the free pass on the
/// right, waiting beyond the edges until the level is ready, and the owned-car count under the garage. The buttons
/// whose screens the game does not have yet stay hidden.
HomePanelControl& BuildHomePanel(SceneObject& parent, const Velmora::Currency::CurrencyConfig* cash);

}  // namespace HomeScreens
