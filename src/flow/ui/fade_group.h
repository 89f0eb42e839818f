#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

class CanvasGroup;

namespace Game::UI::Components {

/// Fades a part of the screen in and out through the opacity group on the same object. A hidden group takes no
/// touches; a shown one takes them when `blockRaycasts` says so.
class FadeGroup final : public Component {
public:
    /// Seconds.
    float duration = 1;
    Ease showEase = Ease::Linear;
    Ease hideEase = Ease::Linear;
    bool blockRaycasts = true;

    void Show();
    /// Stops taking touches once the fade has ended.
    void Hide();
    /// Takes touches, whatever `blockRaycasts` says.
    void ShowImmediate();
    void HideImmediate();

    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<CanvasGroup> _canvasGroup;
    Tween _tween;
};

}  // namespace Game::UI::Components
