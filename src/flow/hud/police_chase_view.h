#pragma once

#include <memory>
#include <vector>

#include "common/events/composite_disposable.h"
#include "engine/async/routine.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

class Sprite;
class UiImage;
class PoliceChaseStarAbility;
namespace Game::Audio {
class AudioTrack;
class IAudioManager;
class IAudioSourceHandle;
}  // namespace Game::Audio

/// The heads-up view of a police chase: the wanted stars, a red and blue light flashing over the screen, and the
/// siren, for as long as the chase is on.
class PoliceChaseView : public Component {
public:
    void HandleChangeActiveChase(bool isActive);
    void HandleChangeChaseStar(int countStar);

    bool IsSirenPlaying() const { return _audioSourceHandle != nullptr; }

    void Inject(Injector& inject) override;
    void OnEnable() override;
    void OnDestroy() override;

    /// In order, the first lit first.
    std::vector<Ref<UiImage>> _stars;
    Ref<Sprite> _fillStar, _emptyStar;
    /// Over the whole screen.
    Ref<UiImage> _flashImage;
    Ref<Sprite> _blueSprite, _redSprite;
    /// Colour changes a second, beside the fades.
    float _flashSpeed = 2;
    /// In seconds, each way.
    float _fadeDuration = 0.15f;
    std::shared_ptr<Game::Audio::AudioTrack> _sirenTrack;

private:
    void BeginFeedback();
    void EndFeedback();
    Routine Flash();
    void SetFlashAlpha(float alpha);

    Game::Audio::IAudioManager* _audioManager = nullptr;
    Ref<PoliceChaseStarAbility> _policeChaseStarAbility;
    bool _isChaseActive = false;
    bool _activatedOnce = false;
    RoutineHandle _flashRoutine;
    Sequence _flashAnimation;
    Game::Audio::IAudioSourceHandle* _audioSourceHandle = nullptr;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
