#pragma once

#include "gameplay/hazards/risky_object.h"

/// A traffic car's reaction to a near miss or a touch: the angry emoji and a honk.
class RiskyCar : public RiskyObject {
public:
    void OnRiskyMomentHappened() override;
};
