#pragma once

#include <memory>

class SceneObject;
struct CarInfo;
namespace Velmora::Currency {
class CurrencyConfig;
}

namespace HomeScreens {

/// The key box and the chest room behind it, over everything else of a level and hidden until the result screen
/// opens it: the locked chest with its three keys and its open button; then the nine chests, the keys to spend, the
/// best prize on offer at the top, the offer of three more keys, the ways out, and the panel of a won car.
SceneObject& BuildChestPanel(SceneObject& parent, const Velmora::Currency::CurrencyConfig* cash,
                             std::shared_ptr<const CarInfo> cars);

}  // namespace HomeScreens
