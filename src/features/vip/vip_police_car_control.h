#pragma once

#include "engine/async/routine.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Velmora::Vip {

/// The police car that escorts the VIP showcase: its three siren lamps light one after another, left to right,
/// while it is shown.
class VIPPoliceCarControl final : public Component {
public:
    /// Seconds each lamp is lit.
    static constexpr float LampSeconds = 0.15f;

    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> LightLeft, LightMiddle, LrightRight;

private:
    Routine Siren();
};

}  // namespace Velmora::Vip
