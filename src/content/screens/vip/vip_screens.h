#pragma once

#include <memory>

struct CarInfo;
class SceneObject;
namespace Velmora::Currency {
class CurrencyConfig;
}
namespace Velmora::Vip {
class VipCanvasControl;
}

namespace VipScreens {

/// The VIP perks' screens over everything else, both hidden until the VIP canvas shows them: the welcome of a new
/// VIP, with a VIP car turning on its stand beside a police car whose siren flashes, and the daily gift of cash.
/// Returns the canvas's controller.
Velmora::Vip::VipCanvasControl& BuildVipCanvas(SceneObject& parent, const Velmora::Currency::CurrencyConfig* cash,
                                               const std::shared_ptr<const CarInfo>& cars);

}  // namespace VipScreens
