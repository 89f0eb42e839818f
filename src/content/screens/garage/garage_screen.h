#pragma once

#include <memory>

class GarageControl;
class SceneObject;
struct CarInfo;
namespace Velmora::Currency {
class CurrencyConfig;
}

/// The garage screen, hidden until the home overlay opens it: the preview of the driven car, the swiped pages of
/// cars, the unlock buttons, the keys and the won-car bar.
namespace GarageScreens {

GarageControl& BuildGarageScreen(SceneObject& parent, const Velmora::Currency::CurrencyConfig* cash,
                                 std::shared_ptr<const CarInfo> cars);

}  // namespace GarageScreens
