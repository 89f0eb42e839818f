#pragma once

#include "common/events/composite_disposable.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "flow/home/picture.h"

class Button;
class Label;
class UiImage;
class IHapticFeedbackManager;
class IKeysManager;
namespace Game::BackButton {
class IBackButtonManager;
}

/// The key box that opens the chest room: a locked box that bounces every two seconds with the three collected keys in
/// front of it, and the button that opens it. Opening it spends the keys (the all-keys flag is cleared) and hands over
/// to the chest room.
class RewardScene : public Component {
public:
    void RewardPressed();
    void HandleBackButton();
    /// Whether the box has been opened in this visit; once only.
    bool Opened() const { return _opened; }

    void Inject(Injector& inject) override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Ref<SceneObject> bg;
    /// Its first child is the box body, whose second child is the lid that the opening turns.
    Ref<SceneObject> keyBox;
    /// The lid that the bounce turns.
    Ref<SceneObject> boxLid;
    Ref<UiImage> backGlow, backBlur;
    /// Its first child carries the label.
    Ref<Button> getRewardButton;
    /// Its children are the key images.
    Ref<SceneObject> keys;
    Ref<SceneObject> bonusGameText;
    Picture endKeySprite;
    Ref<SceneObject> bestPrizeScene;
    /// The sign of the next bounce's tilt.
    int rotDirection = 1;

private:
    Routine Intro();
    void PlayAnimation();
    void StopBox();

    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    IKeysManager* _keysManager = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _backButtonDisposable;
    Vec3 _boxScale{5};
    Vec3 _boxRest{};
    Tween _bounce;
    bool _opened = false;
};
