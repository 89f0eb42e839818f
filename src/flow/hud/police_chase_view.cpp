/*
 * Follows the star ability of the chased car: its star count picks the filled and empty sprites,
 * and its chase flag switches the whole view together with the flashing light and the siren. The
 * first enable finds the ability, subscribes and then hides the object. The subscriptions last
 * until destruction, so a hidden view still hears the next chase begin.
 */
#include "flow/hud/police_chase_view.h"

#include <algorithm>

#include "common/events/observable_extensions.h"
#include "engine/async/wait.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "flow/level/show_sprite.h"
#include "framework/units/game_unit.h"
#include "gameplay/police/police_chase_star_ability.h"
#include "services/audio/audio_manager.h"
#include "services/audio/audio_track.h"

using namespace Velmora::DisposableActions;
using Velmora::UnitsExtensions::GameUnit;

void PoliceChaseView::Inject(Injector& inject) {
    inject.Optional(_audioManager);
}

void PoliceChaseView::OnEnable() {
    // Each chase switches this object on again and so comes back here; a second pass would
    // subscribe twice and hide the view.
    if (_activatedOnce) return;
    _activatedOnce = true;
    // The chased car is the one whose unit carries the star ability.
    Ref<PoliceChaseStarAbility> stars;
    for (const Ref<PoliceChaseStarAbility>& each : Scenes::FindComponents<PoliceChaseStarAbility>(Inactive::Include))
        if (each->Owner().GetInParent<GameUnit>(Inactive::Include)) {
            stars = each;
            break;
        }
    if (!stars) {
        Owner().SetActive(false);
        return;
    }
    _policeChaseStarAbility = stars;
    AddTo(AddListener(stars->ChangeChaseStar, [this](const int& count) { HandleChangeChaseStar(count); }), _disposable);
    AddTo(AddListener(stars->ChangeActiveChase, [this](const bool& active) { HandleChangeActiveChase(active); }),
          _disposable);
    HandleChangeChaseStar(stars->CurrentStars());
    Owner().SetActive(false);
    // Catches up with a chase that was already on before the view subscribed.
    if (stars->IsChaseActive()) HandleChangeActiveChase(true);
}

void PoliceChaseView::OnDestroy() {
    EndFeedback();
    _disposable.Dispose();
}

void PoliceChaseView::HandleChangeActiveChase(bool isActive) {
    _isChaseActive = isActive;
    // Comes before BeginFeedback, which starts the flashing only on an object active in the
    // hierarchy.
    Owner().SetActive(isActive);
    if (isActive)
        BeginFeedback();
    else
        EndFeedback();
}

void PoliceChaseView::HandleChangeChaseStar(int countStar) {
    // With five images, a count of 7 lights five and a negative one lights none.
    const int lit = std::clamp(countStar, 0, int(_stars.size()));
    for (int i = 0; i < int(_stars.size()); i++)
        if (_stars[std::size_t(i)]) ShowSprite(*_stars[std::size_t(i)], i < lit ? _fillStar : _emptyStar);
}

void PoliceChaseView::BeginFeedback() {
    if (_flashImage) _flashImage->Owner().SetActive(true);
    if (!_flashRoutine.IsRunning() && Owner().ActiveInHierarchy()) _flashRoutine = StartRoutine(Flash());
    // The handle doubles as the mark of a playing siren, so a repeated call starts no second loop.
    if (_audioManager && _sirenTrack && !_audioSourceHandle) _audioSourceHandle = _audioManager->PlayLoop(*_sirenTrack);
}

void PoliceChaseView::EndFeedback() {
    _flashAnimation.Kill();
    _flashRoutine.Stop();
    if (_flashImage) _flashImage->Owner().SetActive(false);
    if (_audioSourceHandle && _audioManager) _audioManager->Stop(_audioSourceHandle);
    _audioSourceHandle = nullptr;
}

void PoliceChaseView::SetFlashAlpha(float alpha) {
    if (_flashImage) _flashImage->color.a = alpha;
}

Routine PoliceChaseView::Flash() {
    if (!_flashImage) co_return;
    ShowSprite(*_flashImage, _blueSprite);
    bool red = false;
    while (_isChaseActive) {
        // Flipped before use, so the first change goes from blue to red.
        red = !red;
        _flashAnimation.Kill();
        UiImage* light = _flashImage.Get();
        const Ref<Sprite> colour = red ? _redSprite : _blueSprite;
        auto fade = [this](float alpha) { SetFlashAlpha(alpha); };
        Sequence flash = Tweens::NewSequence();
        flash.Append(Tweens::Value(light, light->color.a, 0, _fadeDuration, fade));
        // The sprite is swapped at alpha 0, where the change cannot be seen.
        flash.AppendCallback([light, colour] { ShowSprite(*light, colour); });
        flash.Append(Tweens::Value(light, 0, 1, _fadeDuration, fade));
        // At speed 2 the light holds for 0.5 s, which with two fades of 0.15 s makes a round of
        // 0.8 s. The floor keeps a speed of 0 from dividing by zero.
        flash.AppendInterval(1 / std::max(_flashSpeed, 0.01f));
        flash.SetTarget(light);
        _flashAnimation = flash;
        co_await WaitWhile([flash] { return flash.IsActive(); });
    }
    _flashAnimation.Kill();
}
