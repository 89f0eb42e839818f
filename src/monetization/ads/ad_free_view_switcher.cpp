/*
 * Shows or hides the listed objects on each enable, by the ad-free mode at that moment; a change
 * while enabled waits for the next enable.
 */
#include "monetization/ads/ad_free_view_switcher.h"

#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "monetization/ads/ad_free_mode_interfaces.h"

namespace Velmora::Ads {

void AdFreeViewSwitcher::Inject(Injector& inject) {
    inject(_adFreeMode);
}

void AdFreeViewSwitcher::OnEnable() {
    const bool show = !_adFreeMode->IsActive();
    for (const Ref<SceneObject>& object : hiddenInAdFreeObjects)
        if (object) object->SetActive(show);
}

}  // namespace Velmora::Ads
