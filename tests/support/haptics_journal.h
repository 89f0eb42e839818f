/*
 * Stands in for the haptics manager in tests, storing each impact type instead of buzzing and
 * ignoring the status toggle.
 */
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "gameplay/car/haptic_feedback_manager.h"

/// The buzzes asked for, in order.
class HapticsJournal final : public Object, public IHapticFeedbackManager {
public:
    void SetHapticImpact(ImpactType type) override { impacts.push_back(type); }
    void ToggleHapticFeedbackStatus() override {}

    std::vector<ImpactType> impacts;
};
