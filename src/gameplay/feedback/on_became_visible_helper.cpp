/*
 * Answers on demand whether the object is in the main camera's view with a clear line of sight,
 * and separately passes on the engine's visibility events. The two do not share state: `IsVisible`
 * works everything out anew at each call.
 */
#include "gameplay/feedback/on_became_visible_helper.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

void OnBecameVisibleHelper::OnCreate() {
    // Taken once, so a later change of layer does not reach the ray.
    _layerMask = int(MaskOf(Owner().Layer()));
}

bool OnBecameVisibleHelper::IsVisible() const {
    auto camera = Camera::Main();
    if (!camera) return false;
    const Vec3 position = Owner().Position();
    const Vec3 viewport = camera->WorldToViewport(position);
    // The view runs from 0 to 1 on both axes, so x 1.2 is off to the right.
    if (viewport.z <= 0 || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return false;
    const Vec3 eye = camera->Owner().Position();
    auto hit = Physics::Raycast(eye, glm::normalize(position - eye), INFINITY, std::uint32_t(_layerMask));
    // An object without a collider may leave the ray nothing to meet, so no hit counts as seen.
    if (!hit || !hit->collider) return true;
    SceneObject& hitObject = hit->collider->Owner();
    // Seen when the ray meets the object itself or a part of it, or a whole that the object belongs to.
    return hitObject.IsWithin(Owner()) || Owner().IsWithin(hitObject);
}

void OnBecameVisibleHelper::OnBecameVisible() {
    VisibleChangedAction.Invoke(true);
}

void OnBecameVisibleHelper::OnBecameInvisible() {
    VisibleChangedAction.Invoke(false);
}
