#pragma once

#include "gameplay/risky_moment/risky_moment_item.h"

namespace CorvaneGames::Rvq3d::RiskyMoment::UI {

/// The everyday popup: it pops up, drifts to the marker and shrinks away.
class RiskyMomentItemStandart : public RiskyMomentItem {
public:
    void Show(SceneObject& root, SceneObject& destination) override;
};

}  // namespace CorvaneGames::Rvq3d::RiskyMoment::UI
