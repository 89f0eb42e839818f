/*
 * Chooses a picture and a container by the stage flag and passes them on with the world point. The
 * config is looked up on the first showing that finds it empty, and again at later ones while the
 * lookup yields nothing.
 */
#include "gameplay/risky_moment/risky_moment_view.h"

#include "engine/inject/injector.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "gameplay/risky_moment/risky_moment_config.h"
#include "gameplay/risky_moment/risky_moment_items_container.h"
#include "services/configs/config_provider.h"

namespace CorvaneGames::Rvq3d::RiskyMoment::UI {

void RiskyMomentView::Inject(Injector& inject) {
    inject.Optional(_configProvider);
}

void RiskyMomentView::OnPhysicsStep() {
    if (!_isFollowCamera) return;
    // Copying the camera's rotation keeps the view parallel to the screen; without a main camera
    // the last rotation stays.
    if (Ref<Camera> camera = Camera::Main()) Owner().SetRotation(camera->Owner().Rotation());
}

void RiskyMomentView::Show(Vec3 position, bool isAdvancedStage) {
    if (!_riskyMomentConfig && _configProvider)
        _riskyMomentConfig = _configProvider->TryGet<Velmora::Configs::RiskyMomentConfig>();
    // A null picture does not cancel the popup.
    Sprite* picture = _riskyMomentConfig ? _riskyMomentConfig->GetRiskyMomentSprite(isAdvancedStage) : nullptr;
    const Ref<RiskyMomentItemsContainer>& container =
        isAdvancedStage ? _advancedItemsContainer : _standardItemsContainer;
    if (container) container->Show(position, picture);
}

}  // namespace CorvaneGames::Rvq3d::RiskyMoment::UI
