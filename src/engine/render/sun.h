#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

/// The one directional light: it shines along its object's forward axis and casts the shadows. The first live one
/// lights the world.
class Sun : public Component {
public:
    Color color = Color::Hex(0xfff0d8);
    float intensity = 0.6f;
    /// The light from the sky above and bounced from the ground below: nothing is ever black.
    Color skyAmbient = Color::Hex(0x9eabbd);
    Color groundAmbient = Color::Hex(0x7f776c);
    /// How much of the sun a shadow takes away, 0..1.
    float shadowStrength = 0.55f;
    /// Shadows reach this far from the main camera.
    float shadowDistance = 45;
    /// The lowest height that shadows fall on. A caster whose shadow could land only below it, or only out of the main
    /// camera's view, is left out of the shadow map.
    float shadowFloor = -10;

    /// The direction the light travels.
    Vec3 Direction() const;

    ~Sun() override;

    void OnEnable() override;
    void OnDisable() override;
};
