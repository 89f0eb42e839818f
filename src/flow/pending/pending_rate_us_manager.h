#pragma once

#include "engine/core/object.h"
#include "features/rateus/rate_us_manager.h"

/// Stands in while the game does not ask for ratings: games are not counted and the window is never due, so whatever
/// follows it comes at once.
class PendingRateUsManager final : public Object, public IRateUsManager {
public:
    void RegisterGamePlayed() override {}
    bool TryBeginWindowShow(int) override { return false; }
};
