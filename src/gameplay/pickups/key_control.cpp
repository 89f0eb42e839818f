#include "gameplay/pickups/key_control.h"

#include <algorithm>

#include "common/events/observable_extensions.h"
#include "engine/core/frame_time.h"
#include "engine/inject/injector.h"
#include "engine/path/path.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/top_key_ui_control.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/car/mirror_flip_camera.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/pickups/keys_manager.h"

using namespace Velmora::DisposableActions;

namespace {

constexpr float BobHeight = 0.15f, BobSeconds = 1;
constexpr float RunHeight = 1.5f, RunStart = 7, RunTopSpeed = 40, RunAcceleration = 40;
/// The racing key runs over the first stretches of the route and then goes.
constexpr int RunPaths = 3;
constexpr Vec3 SpinTo{124, 105, 446};
constexpr float SpinSeconds = 0.5f, RaiseBy = 0.7f;
constexpr float FlySeconds = 1, ShrinkTo = 0.25f, ShrinkSeconds = 0.5f, ShrinkDelay = 0.5f;
constexpr Vec3 SettleTo{0, -18, 0};
constexpr float SettleSeconds = 0.7f, SettleDelay = 0.2f;
/// How far before the camera the key ends its flight: near enough to look as large as a slot of the row.
constexpr float RowDepth = 4;

}  // namespace

void KeyControl::Inject(Injector& inject) {
    inject.Optional(_keysManager);
    inject.Optional(_hapticFeedbackManager);
}

void KeyControl::OnEnable() {
    if (Ref<LevelManager> level = LevelManager::Instance(); level && level->mainCamera)
        main = level->mainCamera;
    else
        main = Scenes::FindComponent<Camera>();
    // Keys are modelled for the camera as it is; a mirrored view shows them mirrored back.
    const Ref<MirrorFlipCamera> mirror = MirrorFlipCamera::Instance();
    Vec3 scale = Owner().LocalScale();
    scale.x = std::abs(scale.x) * (mirror && mirror->FlipHorizontal() ? -1.f : 1.f);
    Owner().SetLocalScale(scale);
    AddTo(AddListener(GameCanvasControl::OnGameStarted(),
                      [this] {
                          if (enableFollowPath) _running = true;
                      }),
          _disposable);
}

void KeyControl::OnDisable() {
    _disposable.Dispose();
}

void KeyControl::UpdownAnimation() {
    Tweens::MoveLocalY(Owner(), Owner().LocalPosition().y + BobHeight, BobSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

void KeyControl::BecomeRunningKey(Ref<Path> firstPath) {
    enableFollowPath = true;
    path = std::move(firstPath);
    distanceTravelled = RunStart;
    // Only the keys that lie still can be taken.
    SetColliderEnabled(false);
    MoveToInitialPosition();
}

void KeyControl::MoveToInitialPosition() {
    if (!path) return;
    const VertexPath& vertices = path->Vertices();
    endDistance = vertices.Length();
    Owner().SetPosition(vertices.PointAtDistance(distanceTravelled) + Vec3(0, RunHeight, 0));
    followIndex++;
}

void KeyControl::OnPhysicsStep() {
    if (!enableFollowPath || !_running) return;
    if (!path || distanceTravelled >= endDistance) {
        Ref<LevelManager> level = LevelManager::Instance();
        distanceTravelled = 0;
        path = level ? level->ReturnAPath(followIndex) : nullptr;
        if (path) endDistance = path->Vertices().Length();
        followIndex++;
        if (followIndex >= RunPaths || !path) {
            Owner().SetActive(false);
            return;
        }
    }
    const float step = FrameTime::Delta();
    speed = std::min(speed + RunAcceleration * step, RunTopSpeed);
    distanceTravelled += speed * step;
    Owner().SetPosition(path->Vertices().PointAtDistance(std::min(distanceTravelled, endDistance)) +
                        Vec3(0, RunHeight, 0));
}

void KeyControl::ProcessCollect() {
    const Ref<TopKeyUIControl> row = TopKeyUIControl::Instance();
    const Vec3 rowPoint = row ? row->ReturnAvailableKey() : Vec3(0);
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
    const Ref<LevelManager> level = LevelManager::Instance();
    const int index = _keysManager ? _keysManager->OnKeyCollected(level ? level->currentLevelNumber : 0) : 0;
    FlyToKeyRow(rowPoint, index);
}

void KeyControl::FlyToKeyRow(Vec3 rowPoint, int index) {
    SceneObject& key = Owner();
    Tweens::Kill(key);
    // Only the key itself flies: what stands under it on the road stays behind.
    for (int i = 0; i < key.ChildCount(); i++) {
        Tweens::Kill(key.Child(i));
        if (i > 0) key.Child(i).SetActive(false);
    }

    // The flight happens in the camera's own space, so the key keeps its place on screen while the car drives on.
    Vec3 target = key.LocalPosition();
    if (main) {
        const Vec2 pixel = UiSystem::Current().WorldToScreen(rowPoint);
        target = main->Owner().ToLocal(main->ScreenToRay(pixel).PointAt(RowDepth));
        key.SetParent(&main->Owner());
    }
    key.SetLocalRotation(NoRotation);
    const float mirrored = key.LocalScale().x < 0 ? -1.f : 1.f;
    key.SetLocalScale(Vec3(0.5f * mirrored, 0.5f, 0.5f));

    if (key.ChildCount() > 0) Tweens::RotateLocal(key.Child(0), SpinTo, SpinSeconds, RotateMode::Beyond360);
    Ref<SceneObject> self = &key;
    Ref<TopKeyUIControl> row = TopKeyUIControl::Instance();
    Tweens::MoveLocalY(key, key.LocalPosition().y + RaiseBy, SpinSeconds)
        .OnComplete([self, target, mirrored, row, index] {
            if (!self) return;
            Tweens::MoveLocal(*self, target, FlySeconds).SetEase(Ease::InBack);
            Tweens::Scale(*self, Vec3(ShrinkTo * mirrored, ShrinkTo, ShrinkTo), ShrinkSeconds)
                .SetDelay(ShrinkDelay)
                .SetEase(Ease::InBack);
            Tweens::RotateLocal(*self, SettleTo, SettleSeconds).SetDelay(SettleDelay);
            Tweens::DelayedCall(
                FlySeconds,
                [self, row, index] {
                    if (row) row->PlayKeyAnimation(index);
                    if (self) self->SetActive(false);
                },
                self);
        });
}
