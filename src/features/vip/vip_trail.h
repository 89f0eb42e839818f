#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class LineRenderer;

namespace Velmora::Vip {

/// A ribbon of light that its object leaves behind as it moves: each step of `spacing` metres adds a point to the
/// line, and the oldest go once there are `maxPoints`.
class VipTrail final : public Component {
public:
    void OnLateFrame() override;

    Ref<LineRenderer> line;
    float spacing = 0.25f;
    int maxPoints = 160;
};

}  // namespace Velmora::Vip
