#pragma once

class SceneObject;
namespace GameUI::Merge {
class MergeWindow;
}
namespace Velmora::Currency {
class CurrencyConfig;
}

/// The merge screen, hidden until the home overlay opens it: the cash, the income the equipped cars add, the
/// equipment row, the board of cells with its ad-locked cells, and the buy, free-car and sale places.
namespace MergeScreens {

/// Null when the game has no merge board configured; the screen is built hidden, as the window's parent.
GameUI::Merge::MergeWindow* BuildMergeWindow(SceneObject& parent, const Velmora::Currency::CurrencyConfig* cash);

}  // namespace MergeScreens
