/*
 * Plays the key-box scene, from its entrance to the hand-over to the best-prize scene. OnStart
 * launches the Intro coroutine, which brings the parts in, flashes the keys and then repeats
 * PlayAnimation until _opened is set. RewardPressed, reached by the button or the back key, sets
 * that flag, stops the box and plays the opening, after which this object switches itself off. The
 * box's resting place and scale are recorded at the start of Intro, and both PlayAnimation and
 * StopBox depend on them.
 */
#include "flow/home/reward_scene.h"

#include "common/events/observable_extensions.h"
#include "engine/async/wait.h"
#include "engine/core/frame_time.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "flow/level/top_panel_control.h"
#include "flow/ui/back_button_manager.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/pickups/keys_manager.h"

using namespace Velmora::DisposableActions;

namespace {

constexpr const char* BounceTween = "KeyBoxBounce";

Tween FadeImage(UiImage& image, float alpha, float seconds) {
    UiImage* target = &image;
    return Tweens::Fade(
               target, [target] { return target->color.a; }, [target](float a) { target->color.a = a; }, alpha, seconds)
        .SetUnscaled();
}

Tween FadeText(Label& label, float alpha, float seconds) {
    Label* target = &label;
    return Tweens::Fade(
               target, [target] { return target->color.a; }, [target](float a) { target->color.a = a; }, alpha, seconds)
        .SetUnscaled();
}

// Accepts null and a childless object, as SecondChild does, so lookups can be chained: with no
// box, the body and then the lid simply come out null.
SceneObject* FirstChild(SceneObject* object) {
    return object && object->ChildCount() > 0 ? &object->Child(0) : nullptr;
}

SceneObject* SecondChild(SceneObject* object) {
    return object && object->ChildCount() > 1 ? &object->Child(1) : nullptr;
}

}  // namespace

void RewardScene::Inject(Injector& inject) {
    inject(_keysManager, _backButtonManager);
    inject.Optional(_hapticFeedbackManager);
}

void RewardScene::OnStart() {
    if (auto top = TopPanelControl::Instance()) top->Owner().SetActive(false);
    AddTo(AddListener(*_backButtonManager, [this] { HandleBackButton(); }), _backButtonDisposable);
    StartRoutine(Intro());
}

void RewardScene::OnDestroy() {
    _backButtonDisposable.Dispose();
}

void RewardScene::HandleBackButton() {
    // The button grows from 0 to 1 and then breathes between 1 and 1.15, so the back key starts to
    // work when it reaches full size and the breathing never takes it below the limit.
    if (getRewardButton && getRewardButton->Owner().ActiveInHierarchy() && getRewardButton->Owner().LocalScale().x >= 1)
        RewardPressed();
}

Routine RewardScene::Intro() {
    if (bonusGameText) {
        bonusGameText->SetLocalScale({1, 0.8f, 1});
        if (auto rect = bonusGameText->Get<RectTransform>()) {
            RectTransform* r = rect.Get();
            // The resting position is read before the text is shifted by 400, since it is also the
            // target the tween returns to.
            Vec2 rest = r->AnchoredPosition();
            r->SetAnchoredPosition(rest - Vec2(0, 400));
            Tweens::AnchoredPosition(
                r, [r] { return r->AnchoredPosition(); }, [r](Vec2 p) { r->SetAnchoredPosition(p); }, rest, 0.3f)
                .SetEase(Ease::OutBack)
                .SetUnscaled();
        }
    }
    if (keyBox) {
        // Read before the scale is zeroed; afterwards there would be no size left to grow back to.
        _boxScale = keyBox->LocalScale();
        _boxRest = keyBox->LocalPosition();
        keyBox->SetLocalScale(0);
    }
    if (keys) keys->SetLocalScale(0);
    if (getRewardButton) getRewardButton->Owner().SetLocalScale(0);
    // Each comes back to its own opacity.
    const float glowAlpha = backGlow ? backGlow->color.a : 1, blurAlpha = backBlur ? backBlur->color.a : 1;
    for (const Ref<UiImage>& image : {backGlow, backBlur})
        if (image) {
            image->color.a = 0;
            image->Owner().SetActive(false);
        }

    if (keyBox) Tweens::Scale(*keyBox, _boxScale, 0.3f).SetEase(Ease::OutBack).SetUnscaled();
    for (auto [image, alpha] : {std::pair{backGlow, glowAlpha}, std::pair{backBlur, blurAlpha}})
        if (image) {
            image->Owner().SetActive(true);
            FadeImage(*image, alpha, 0.1f);
        }
    if (keys) Tweens::Scale(*keys, 1.f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.15f).SetUnscaled();
    std::vector<Ref<UiImage>> images;
    if (keys)
        for (SceneObject* key : keys->Children())
            if (auto image = key->Get<UiImage>()) images.push_back(image);
    // The first key's look stands for all of them and is put back after each flash. With no keys
    // it stays a default Picture, and the flash loop has nothing to run on.
    Picture fresh = images.empty() ? Picture{} : Picture::Of(*images.front());
    co_await RealSeconds(0.2f);

    // Each key flashes in turn as it is put to the lock.
    for (const Ref<UiImage>& image : images) {
        // The references are tested again after the waits, as an image may have gone in the
        // meantime. One key takes 0.08 + 0.3 + 0.08 = 0.46 s, so three take about 1.4 s.
        if (!image) continue;
        SceneObject& key = image->Owner();
        co_await Tweens::Scale(key, 1.6f, 0.08f).SetEase(Ease::Linear).SetUnscaled();
        if (image) endKeySprite.ShowOn(*image);
        co_await Tweens::Scale(key, 1.f, 0.3f).SetEase(Ease::Linear).SetUnscaled();
        if (image) fresh.ShowOn(*image);
        co_await RealSeconds(0.08f);
    }

    if (getRewardButton && !_opened) {
        SceneObject& button = getRewardButton->Owner();
        // The breathing loop starts only on completion, because two scale tweens running on the
        // same button would fight over its size.
        Tweens::Scale(button, 1.f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.25f).SetUnscaled().OnComplete([&button] {
            Tweens::Scale(button, 1.15f, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetUnscaled();
        });
    }
    // A bounce lasts about one second, so it has finished and left the box at rest before the next
    // one starts two seconds later.
    while (!_opened) {
        PlayAnimation();
        co_await RealSeconds(2);
    }
}

void RewardScene::PlayAnimation() {
    if (!keyBox) return;
    SceneObject& box = *keyBox;
    SceneObject* body = FirstChild(&box);
    float dir = float(rotDirection);
    Sequence bounce = Tweens::NewSequence();
    bounce.Append(Tweens::Scale(box, {5, 4.6f, 5}, 0.1f));
    if (body) {
        bounce.Insert(0.1f, Tweens::RotateLocal(*body, {0, 0, 8 * dir}, 0.15f));
        bounce.Insert(0.25f, Tweens::RotateLocal(*body, {0, 0, 0}, 0.2f));
    }
    // Flipped between the tilt and the hop, so the next call mirrors this one. With rotDirection
    // at 1 the body tilts by 8 and the box hops to x +20, then +8, then 0; the next call gives -8,
    // -20, -8 and 0.
    rotDirection = -rotDirection;
    dir = float(rotDirection);
    // Every hop is measured from the recorded rest and ends on it, so repeated bounces cannot make
    // the box drift.
    Vec3 p = _boxRest;
    Sequence hop = Tweens::NewSequence();
    hop.Append(Tweens::MoveLocal(box, p + Vec3(-20 * dir, 150, 0), 0.15f).SetEase(Ease::Linear));
    hop.Append(Tweens::MoveLocal(box, p + Vec3(-8 * dir, 0, 0), 0.15f).SetEase(Ease::Linear));
    hop.AppendInterval(0.05f);
    hop.Append(Tweens::MoveLocal(box, p + Vec3(0, 40, 0), 0.1f).SetEase(Ease::Linear));
    hop.Join(Tweens::Scale(box, _boxScale, 0.15f).SetEase(Ease::Linear));
    hop.Append(Tweens::MoveLocal(box, p, 0.1f).SetEase(Ease::Linear));
    bounce.Append(hop);
    if (boxLid) {
        Sequence lid = Tweens::NewSequence();
        lid.Append(Tweens::RotateLocal(*boxLid, {-16, 0, 0}, 0.15f).SetEase(Ease::Linear));
        lid.Append(Tweens::RotateLocal(*boxLid, {0, 0, 0}, 0.15f).SetEase(Ease::Linear));
        lid.AppendInterval(0.05f);
        lid.Append(Tweens::RotateLocal(*boxLid, {-5, 0, 0}, 0.1f).SetEase(Ease::Linear));
        lid.Append(Tweens::RotateLocal(*boxLid, {0, 0, 0}, 0.1f).SetEase(Ease::Linear));
        // Inserted at 0.25 s, as the body starts to swing back, so the lid flaps alongside the hop
        // instead of after it.
        bounce.Insert(0.25f, lid);
    }
    bounce.SetId(BounceTween).SetTarget(&box).SetUnscaled();
    // The handle is kept so that StopBox can end a bounce halfway.
    _bounce = bounce;
}

void RewardScene::OnFrame() {
    // The factor is 180/π, which makes the glow turn one radian per second, a full circle in about
    // 6.3 s.
    if (backGlow) backGlow->Owner().Rotate({0, 0, FrameTime::Delta() * 57.2957795f});
}

// Tweens are killed before the box is put back, or a running hop would move it again. The restore
// matters because the press may land in mid-air, at an enlarged scale.
void RewardScene::StopBox() {
    _bounce.Kill();
    if (getRewardButton) Tweens::Kill(getRewardButton->Owner());
    if (keyBox) {
        Tweens::Kill(*keyBox);
        if (SceneObject* body = FirstChild(keyBox.Get())) Tweens::Kill(*body);
        keyBox->SetLocalPosition(_boxRest);
        keyBox->SetLocalScale(_boxScale);
    }
    if (boxLid) Tweens::Kill(*boxLid);
}

void RewardScene::RewardPressed() {
    if (_opened) return;
    // Ends the loop in Intro at its next check and turns further presses away.
    _opened = true;
    _backButtonDisposable.Dispose();
    // The collected keys are cleared at the press itself, not after the opening animation.
    _keysManager->SetAllKeysCollected(false);
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
    StopBox();

    Sequence open = Tweens::NewSequence();
    if (getRewardButton) {
        // The whole button fades, its face and its words with it.
        for (const Ref<UiImage>& image : getRewardButton->Owner().GetAllInChildren<UiImage>(Inactive::Include))
            if (image) open.Join(FadeImage(*image, 0, 0.2f));
        for (const Ref<Label>& label : getRewardButton->Owner().GetAllInChildren<Label>(Inactive::Include))
            if (label) open.Join(FadeText(*label, 0, 0.2f));
    }
    if (bonusGameText) open.Join(Tweens::Scale(*bonusGameText, 0.f, 0.2f));
    if (keys) open.Join(Tweens::Scale(*keys, 0.f, 0.2f));
    SceneObject* body = FirstChild(keyBox.Get());
    // Both turns start at time 0 beside the fades and last 0.4 s, so they, not the 0.2 s fades,
    // decide when the callback below runs.
    if (SceneObject* lid = SecondChild(body)) open.Insert(0, Tweens::RotateLocal(*lid, {-60, 0, 0}, 0.4f));
    if (body) open.Insert(0, Tweens::RotateLocal(*body, {50, 0, 0}, 0.4f));
    // The prize scene comes up first and this object goes 0.25 s later, about 0.65 s after the
    // press when the box has a body.
    open.AppendCallback([this] {
        if (bg) bg->SetActive(false);
        if (bestPrizeScene) bestPrizeScene->SetActive(true);
    });
    open.AppendInterval(0.25f);
    open.AppendCallback([this] { Owner().SetActive(false); });
    open.SetTarget(this).SetUnscaled();
}
