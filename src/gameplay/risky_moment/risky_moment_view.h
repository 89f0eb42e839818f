#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Velmora::Configs {
class IConfigProvider;
class RiskyMomentConfig;
}  // namespace Velmora::Configs

namespace CorvaneGames::Rvq3d::RiskyMoment::UI {

class RiskyMomentItemsContainer;

/// Where near-miss popups appear, in the world beside the car; it keeps turned to the camera, so that the popups
/// travel across the screen.
class RiskyMomentView : public Component {
public:
    /// A popup at the world point `position`, of the advanced kind or the standard one.
    void Show(Vec3 position, bool isAdvancedStage);

    void Inject(Injector& inject) override;
    void OnPhysicsStep() override;

    bool _isFollowCamera = true;
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    Ref<RiskyMomentItemsContainer> _standardItemsContainer, _advancedItemsContainer;
    /// Read once from the configs when left empty.
    const Velmora::Configs::RiskyMomentConfig* _riskyMomentConfig = nullptr;
};

}  // namespace CorvaneGames::Rvq3d::RiskyMoment::UI
