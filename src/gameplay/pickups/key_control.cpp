#include "gameplay/pickups/key_control.h"

#include <algorithm>

#include "common/events/observable_extensions.h"
#include "engine/core/frame_time.h"
#include "engine/inject/injector.h"
#include "engine/path/path.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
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
constexpr float RowDepth = 10;

}  // namespace

void KeyControl::Inject(Injector& inject) {
    inject.Optional(_keysManager);
    inject.Optional(_hapticFeedbackManager);
}

void KeyControl::OnEnable() {
    if (Ref<LevelManager> level = LevelManager::Instance(); level && level->mainCamera)
        main = level->mainCamera;
    else
        main = Camera::Main();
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
    // Where on screen the key lands: the next empty slot of the row, read before the count changes, or the middle of
    // the screen when every slot is full.
    const Ref<TopKeyUIControl> row = TopKeyUIControl::Instance();
    UiSystem& ui = UiSystem::Current();
    Vec2 rowPoint = ui.CanvasToScreen(Vec2(0));
    if (row && row->ReturnAvailableKey() != Vec3(0) && _keysManager) {
        const int slot = _keysManager->RawNumberOfKeys();
        if (slot >= 0 && slot < int(row->keys.size()) && row->keys[std::size_t(slot)])
            if (std::optional<Vec2> centre = ui.ScreenCenterOf(row->keys[std::size_t(slot)]->Owner()))
                rowPoint = *centre;
    }
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
    const Ref<LevelManager> level = LevelManager::Instance();
    const int index = _keysManager ? _keysManager->OnKeyCollected(level ? level->currentLevelNumber : 0) : 0;
    FlyToKeyRow(rowPoint, index);
}

void KeyControl::FlyToKeyRow(Vec2 rowPixel, int index) {
    SceneObject& key = Owner();
    Tweens::Kill(key);
    // Only the key itself flies: what stands under it on the road stays behind.
    for (int i = 0; i < key.ChildCount(); i++) {
        Tweens::Kill(key.Child(i));
        if (i > 0) key.Child(i).SetActive(false);
    }
    key.SetRotation(NoRotation);
    StartRoutine(Fly(rowPixel, index));
}

Routine KeyControl::Fly(Vec2 rowPixel, int index) {
    SceneObject& key = Owner();
    const float mirrored = key.LocalScale().x < 0 ? -1.f : 1.f;
    const Vec3 startScale(0.5f * mirrored, 0.5f, 0.5f), endScale = startScale * (ShrinkTo / 0.5f);
    key.SetLocalScale(startScale);
    SceneObject* model = key.ChildCount() > 0 ? &key.Child(0) : nullptr;
    const Quat modelStart = model ? model->LocalRotation() : NoRotation;
    const Quat settle = Euler(SettleTo);
    // The key travels with the camera while it flies, so that it keeps its place on screen as the car drives on, and
    // ends before the camera where the slot of the row is.
    auto cameraAt = [this] { return main ? main->Owner().Position() : Vec3(0); };

    const Vec3 keyStart = key.Position(), cameraStart = cameraAt();
    for (float t = 0; t < SpinSeconds;) {
        t = std::min(t + FrameTime::Delta(), SpinSeconds);
        const float v = t / SpinSeconds;
        key.SetPosition(keyStart + (cameraAt() - cameraStart) + Vec3(0, RaiseBy * v, 0));
        // Spun about all three axes, past a full turn.
        if (model) model->SetLocalRotation(modelStart * Euler(SpinTo * v));
        co_await NextFrame();
    }

    const Vec3 flyStart = key.Position(), cameraFlyStart = cameraAt();
    const Quat turnStart = key.LocalRotation();
    for (float t = 0; t < FlySeconds;) {
        t = std::min(t + FrameTime::Delta(), FlySeconds);
        const Vec3 from = flyStart + (cameraAt() - cameraFlyStart);
        const Vec3 to = main ? main->ScreenToRay(rowPixel).PointAt(RowDepth) : from;
        key.SetPosition(from + (to - from) * Eased(Ease::InBack, t / FlySeconds));
        const float shrink = std::clamp((t - ShrinkDelay) / ShrinkSeconds, 0.f, 1.f);
        key.SetLocalScale(startScale + (endScale - startScale) * Eased(Ease::InBack, shrink));
        const float turn = std::clamp((t - SettleDelay) / SettleSeconds, 0.f, 1.f);
        key.SetLocalRotation(glm::slerp(turnStart, settle, turn));
        co_await NextFrame();
    }
    if (Ref<TopKeyUIControl> row = TopKeyUIControl::Instance()) row->PlayKeyAnimation(index);
    key.SetActive(false);
}
