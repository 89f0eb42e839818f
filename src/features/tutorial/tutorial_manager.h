#pragma once

#include "common/events/disposable_action.h"

class TutorialConfig;

/// The tutorials as the screens see them: whether one is playing, which are done, and when one starts or ends.
class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;

    virtual Velmora::DisposableActions::DisposableAction<>& TutorialStart() = 0;
    /// After the tutorial has been recorded as done and `IsPlaying` has gone false.
    virtual Velmora::DisposableActions::DisposableAction<>& TutorialComplete() = 0;
    /// The back key is ignored while it is true.
    virtual bool IsPlaying() const = 0;
    virtual bool IsTutorialCompleted(const TutorialConfig& config) const = 0;
};
