#pragma once

#include "engine/core/object.h"
#include "features/tutorial/tutorial_manager.h"

/// Stands in while the game has no tutorials: none plays, and every one counts as done, so nothing waits for one.
class PendingTutorialManager final : public Object, public ITutorialManager {
public:
    Velmora::DisposableActions::DisposableAction<>& TutorialStart() override { return _tutorialStart; }
    Velmora::DisposableActions::DisposableAction<>& TutorialComplete() override { return _tutorialComplete; }
    bool IsPlaying() const override { return false; }
    bool IsTutorialCompleted(const TutorialConfig&) const override { return true; }

private:
    Velmora::DisposableActions::DisposableAction<> _tutorialStart;
    Velmora::DisposableActions::DisposableAction<> _tutorialComplete;
};
