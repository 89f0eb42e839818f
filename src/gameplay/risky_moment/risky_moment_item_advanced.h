#pragma once

#include "gameplay/risky_moment/risky_moment_item.h"

namespace CorvaneGames::Rvq3d::RiskyMoment::UI {

/// The popup of a close pass at speed: it fades in, swings out sideways and back past its start, and fades away.
class RiskyMomentItemAdvanced : public RiskyMomentItem {
public:
    void Show(SceneObject& root, SceneObject& destination) override;
};

}  // namespace CorvaneGames::Rvq3d::RiskyMoment::UI
