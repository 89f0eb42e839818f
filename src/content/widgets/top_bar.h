#pragma once

#include <string>

#include "content/widgets/counter_pill.h"
#include "engine/core/ref.h"

class Button;
class CashDisplay;
class SceneObject;
namespace Velmora::Currency {
class CurrencyConfig;
}

namespace widgets {

/// The parts of a full screen's top bar that its controller keeps.
struct TopBar {
    Ref<::Button> back;
    Ref<CashDisplay> cash;
    Counter counter;
};

/// A full screen's bar along the top edge: the way back at the left, the title in the middle and the player's cash at
/// the right. `name` begins its parts' names ("GarageBackButton", "GarageCash"); `titleShift` moves the title to the
/// left where a long one would meet the cash.
TopBar ScreenTopBar(SceneObject& parent, const std::string& name, std::string title,
                    const Velmora::Currency::CurrencyConfig* cash, float titleShift = 0);

}  // namespace widgets
