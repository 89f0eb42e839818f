/*
 * Raises or drains a progress value between 0 and 1 and shows it in a gauge placed by the car.
 * TickArrest does the work: on an active ability it moves the progress, redraws the gauge and, at
 * 1, hands over to CompleteArrest. From then on _arrestCompleted blocks further ticks until the
 * next activation clears it.
 */
#include "gameplay/police/police_arrest_ability.h"

#include <algorithm>

#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "flow/level/game_canvas_control.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/mirror_flip_camera.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/police/police_arrest_config.h"
#include "services/configs/config_provider.h"

void PoliceArrestAbility::Inject(Injector& inject) {
    inject.Optional(_configProvider);
}

void PoliceArrestAbility::Initialize() {
    if (_configProvider) _config = _configProvider->TryGet<PoliceArrestConfig>();
    ShowGauge(false);
    // The world is mirrored for a right-driving city; the gauge is mirrored back so that it fills the right way.
    Ref<MirrorFlipCamera> mirror = MirrorFlipCamera::Instance();
    if (_arrestProgressRoot) {
        Vec3 scale = _arrestProgressRoot->LocalScale();
        // The absolute value makes the sign depend on the mirror alone, so running this again
        // never flips the gauge back.
        scale.x = std::abs(scale.x) * (mirror && mirror->FlipHorizontal() ? -1.f : 1.f);
        _arrestProgressRoot->SetLocalScale(scale);
    }
}

void PoliceArrestAbility::OnActivated() {
    CancelArrest();
    // Cleared here and not in CancelArrest, so cancelling after a finished arrest does not let the
    // gauge start again.
    _arrestCompleted = false;
}

void PoliceArrestAbility::OnDeactivated() {
    CancelArrest();
}

void PoliceArrestAbility::CancelArrest() {
    _arrestProgress = 0;
    ShowGauge(false);
    SetFill(0);
}

void PoliceArrestAbility::ShowGauge(bool shown) {
    if (_arrestProgressRoot && _arrestProgressRoot->ActiveSelf() != shown) _arrestProgressRoot->SetActive(shown);
}

void PoliceArrestAbility::SetFill(float amount) {
    if (_arrestProgressFill) _arrestProgressFill->fillAmount = amount;
}

void PoliceArrestAbility::TickArrest(bool towardArrest, float deltaTime) {
    if (_arrestCompleted || !IsActive()) return;
    const float rate = _config ? _config->ArrestProgressSpeed : PoliceArrestConfig().ArrestProgressSpeed;
    auto* follower = GetAbility<Gameplay::Player::PathFollowerAbility>();
    // Passengers getting out hold the police off.
    const bool rising = towardArrest && !(follower && follower->IsAtDropOffStop());
    // At a rate of 0.5 the gauge climbs from empty to full in 2 seconds, while a half-full one
    // drains at 0.25 per second, also in 2.
    if (rising)
        _arrestProgress = std::min(1.f, _arrestProgress + rate * deltaTime);
    else if (_arrestProgress > 0)
        _arrestProgress = std::max(0.f, _arrestProgress - rate * ArrestDecaySpeedRatio * deltaTime);

    if (_arrestProgress >= 1) {
        CompleteArrest();
        return;
    }
    const bool shown = rising || _arrestProgress > 0;
    ShowGauge(shown);
    if (shown && _arrestProgressRoot && Unit())
        _arrestProgressRoot->SetPosition(Unit()->Owner().Position() + _offsetFromCar);
    SetFill(_arrestProgress);
}

void PoliceArrestAbility::CompleteArrest() {
    _arrestCompleted = true;
    ShowGauge(false);
    SetFill(0);
    auto* death = GetAbility<DeathAbility>();
    // The car is wrecked only while it is active in the scene; otherwise the instruction text is
    // brought up instead.
    if (death && Unit() && Unit()->Owner().ActiveInHierarchy()) {
        death->Death();
        return;
    }
    if (Ref<GameCanvasControl> canvas = GameCanvasControl::Instance()) canvas->ActivateInstructionText();
}
