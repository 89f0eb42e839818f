#pragma once

#include "engine/async/routine.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class ICharacterSkinsManager;
class Label;
class UiImage;

/// The percentage page's bar: how far the next won car is, filled and counted up as the page appears.
class PercentageCarDisplayPanelControl : public Component {
public:
    static constexpr const char* FillAnimation = "UnlockProgressImageFillAnimation";

    /// Counts the text from `current` to `final` percent over about `time` seconds, quickly at first.
    Routine IncreaseUnlockCarPercentageText(float current, int final, float time);

    void Inject(Injector& inject) override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<UiImage> ProgressBar;
    Ref<Label> UnlockCarProgressText;

private:
    ICharacterSkinsManager* _characterSkinsManager = nullptr;
    RoutineHandle _count;
};
