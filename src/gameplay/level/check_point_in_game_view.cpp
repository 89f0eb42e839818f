/*
 * Spins a check point's banner when it is reached and keeps banner and stand readable as the
 * camera flips. `OnCreate` works out the final angle that `Initialize` and `OnReached` use, so it
 * has to run before them.
 */
#include "gameplay/level/check_point_in_game_view.h"

#include "common/events/observable_extensions.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "flow/hud/check_point_ui_view.h"
#include "gameplay/car/mirror_flip_camera.h"

using namespace Velmora::DisposableActions;

void CheckPointInGameView::OnCreate() {
    // With 2 turnarounds this is 2 × 360 + 180 = 900 degrees, which leaves the banner facing the
    // other way.
    _turnaroundAngle = float(_turnarounds) * 360 + 180;
    Ref<MirrorFlipCamera> mirror = MirrorFlipCamera::Instance();
    if (!mirror) return;
    FaceMirror(mirror->FlipHorizontal());
    Ref<CheckPointInGameView> self = this;
    AddTo(AddListener(mirror->OnFlipped,
                      [self, mirror] {
                          if (self && mirror) self->FaceMirror(mirror->FlipHorizontal());
                      }),
          _disposable);
}

void CheckPointInGameView::OnDestroy() {
    _disposable.Dispose();
}

void CheckPointInGameView::FaceMirror(bool mirrored) {
    for (const Ref<SceneObject>& part : {_banner, _stand}) {
        if (!part) continue;
        Vec3 scale = part->LocalScale();
        // Setting the sign from the absolute value makes repeated calls with the same flag
        // harmless; plain negation would flip the part back.
        scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
        part->SetLocalScale(scale);
    }
}

void CheckPointInGameView::Initialize(bool passed, bool isCorner) {
    Owner().SetActive(!isCorner);
    if (passed && _banner) _banner->SetLocalEulerAngles({0, _turnaroundAngle, 0});
}

void CheckPointInGameView::OnReached() {
    if (!Owner().ActiveInHierarchy() || !_banner) return;
    Tweens::RotateLocal(*_banner, {0, _turnaroundAngle, 0}, 1, RotateMode::Beyond360);
    if (Ref<CheckPointUIView> message = CheckPointUIView::Instance()) message->Show();
}
