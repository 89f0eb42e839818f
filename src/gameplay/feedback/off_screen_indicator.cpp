/*
 * Follows which targets are enabled through state events and, each physics step, projects them
 * onto the screen to give them a box when visible or an arrow at the edge when not. A target holds
 * at most one indicator, which `GetIndicator` keeps, swaps for the other type or draws from a
 * pool. Deactivating an indicator returns it to its pool.
 */
#include "gameplay/feedback/off_screen_indicator.h"

#include <algorithm>
#include <cmath>

#include "common/events/observable_extensions.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "gameplay/feedback/indicator_object_pool.h"
#include "gameplay/feedback/target.h"

using namespace Velmora::DisposableActions;

namespace OffScreenIndicatorCore {

bool IsTargetVisible(Vec3 screenPosition) {
    return IsTargetVisible(screenPosition, {float(Screen::Width()), float(Screen::Height())});
}

// On a 1000 by 500 screen, x must lie between 100 and 900 and y between 50 and 450, with the
// limits themselves left out.
bool IsTargetVisible(Vec3 screenPosition, Vec2 screenSize) {
    return screenPosition.z > 0 && screenPosition.x > 0.1f * screenSize.x && screenPosition.x < 0.9f * screenSize.x &&
           screenPosition.y > 0.1f * screenSize.y && screenPosition.y < 0.9f * screenSize.y;
}

void GetArrowIndicatorPositionAndAngle(Vec3& screenPosition, float& angle, Vec3 screenCentre, Vec3 screenBounds) {
    // The centre is passed with z 0, so `p.z` is still the depth and its sign tells front from
    // behind.
    Vec3 p = screenPosition - screenCentre;
    // Behind the camera the picture is turned round.
    if (p.z < 0) p = -p;
    angle = std::atan2(p.y, p.x);
    const float slope = std::tan(angle);
    // Only the direction counts, not the distance. With bounds (450, 225) and p (600, 600) the
    // slope is 1: the side gives (450, 450), which is too high, so the top gives (225, 225).
    p = p.x > 0 ? Vec3(screenBounds.x, screenBounds.x * slope, 0) : Vec3(-screenBounds.x, -screenBounds.x * slope, 0);
    if (p.y > screenBounds.y)
        p = Vec3(screenBounds.y / slope, screenBounds.y, 0);
    else if (p.y < -screenBounds.y)
        p = Vec3(-screenBounds.y / slope, -screenBounds.y, 0);
    screenPosition = p + screenCentre;
}

}  // namespace OffScreenIndicatorCore

void OffScreenIndicator::OnCreate() {
    _mainCamera = Camera::Main();
    _screenCentre = Vec3(float(Screen::Width()) / 2, float(Screen::Height()) / 2, 0);
    _screenBounds = _screenCentre * _screenBoundOffset;
    // The listener captures `this`, so `OnDestroy` has to dispose of it before the component is
    // gone.
    AddTo(AddListener<TargetState>(TargetStateChanged(), [this](TargetState state) { OnTargetStateChanged(state); }),
          _subscriptions);
}

void OffScreenIndicator::OnDestroy() {
    _subscriptions.Dispose();
}

void OffScreenIndicator::OnTargetStateChanged(TargetState state) {
    if (!state.target) return;
    Ref<Target> target = state.target;
    if (state.active) {
        targets.push_back(target);
        return;
    }
    // The indicator is switched off before the target lets go of it; otherwise it would stay on
    // screen and its pool would never see it as free.
    if (target->indicator) target->indicator->Activate(false);
    target->indicator = nullptr;
    std::erase(targets, target);
}

void OffScreenIndicator::OnPhysicsStep() {
    if (!_mainCamera) _mainCamera = Camera::Main();
    if (!_mainCamera) return;
    // The walk uses a copy, because a target enabled or disabled on the way changes `targets` and
    // would invalidate the iterators.
    const std::vector<Ref<Target>> current = targets;
    for (const auto& target : current) {
        if (!target) continue;
        Vec3 screen = _mainCamera->WorldToScreen(target->Owner().Position());
        const bool visible = OffScreenIndicatorCore::IsTargetVisible(screen);
        float angle = 0;
        Ref<Indicator> indicator;
        if (target->needBoxIndicator && visible) {
            screen.z = 0;
            indicator = GetIndicator(*target, IndicatorType::Box, target->GetEmojiType());
        } else if (target->needArrowIndicator && !visible) {
            OffScreenIndicatorCore::GetArrowIndicatorPositionAndAngle(screen, angle, _screenCentre, _screenBounds);
            indicator = GetIndicator(*target, IndicatorType::Arrow, target->GetEmojiType());
        }
        if (indicator) indicator->AimOnTarget(screen, angle);
    }
}

Ref<Indicator> OffScreenIndicator::GetIndicator(Target& target, IndicatorType type, EmojiType emojiType) {
    if (target.indicator) {
        // Returned without another `Activate`, which would restart the pop at every physics step.
        // The emoji type passed in therefore counts only when an indicator is newly taken.
        if (target.indicator->Type() == type) return target.indicator;
        target.indicator->Activate(false);
        target.indicator = nullptr;
    }
    Ref<Indicator> indicator;
    if (type == IndicatorType::Box) {
        if (auto pool = BoxObjectPool::current()) indicator = pool->GetPooledObject();
    } else if (auto pool = ArrowObjectPool::current()) {
        indicator = pool->GetPooledObject();
    }
    // With no pool or no free copy the target stays without an indicator, and the next physics
    // step tries again.
    if (!indicator) return nullptr;
    target.indicator = indicator;
    // The type has to be set first, because `Activate` shows the emoji at once.
    indicator->SetEmojiType(emojiType);
    indicator->Activate(true);
    return indicator;
}
