#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SceneObject;

namespace Velmora::Ads {

class IAdFreeMode;

/// Hides a screen's ad-only parts in the ad-free mode, each time the screen is shown.
class AdFreeViewSwitcher final : public Component {
public:
    std::vector<Ref<SceneObject>> hiddenInAdFreeObjects;

    void Inject(Injector& inject) override;
    void OnEnable() override;

private:
    IAdFreeMode* _adFreeMode = nullptr;
};

}  // namespace Velmora::Ads
