#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// Makes a collectable float: up by `_offset` and back down, endlessly.
class Floater : public Component {
public:
    /// Does nothing while it already floats.
    void Activate();
    void Deactivate();
    bool IsFloating() const;

    void OnEnable() override;
    void OnDisable() override;

    float _offset = 0.5f;
    /// Each way.
    float _duration = 1;
    bool _activateOnEnable = false;

private:
    std::optional<Tween> _tweener;
};
