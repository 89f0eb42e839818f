#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

/// Something that reacts when the player car nearly hits it or touches it: traffic, walkers on a crossing, trains.
class IRiskyObject {
public:
    virtual ~IRiskyObject() = default;

    virtual void OnRiskyMomentHappened() = 0;
};

class Target;

/// The usual reaction to a near miss or a touch: an angry emoji over the object.
class RiskyObject : public Component, public IRiskyObject {
public:
    void OnRiskyMomentHappened() override;

    /// The object's own `Target` when left empty.
    Ref<Target> _emojiView;

    void OnCreate() override;
};
