#pragma once

#include "engine/core/math.h"

/// How a placed sound fades with distance beyond its minimum distance.
enum class Rolloff {
    /// Halves with each doubling of the distance, as sound does; held from the maximum distance on.
    Logarithmic,
    /// Straight down to silence at the maximum distance.
    Linear,
};

/// Where a sound is heard from and how loud, for one listener.
struct Placement {
    float gain = 1;
    /// In the listener's own space: x right, y up, z ahead.
    Vec3 direction = Axis::Forward;
};

/// How a source sits in the world.
struct SpatialSettings {
    /// 0 plays the same wherever the listener is; 1 is fully placed in the world. Between, both mix.
    float blend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    Rolloff rolloff = Rolloff::Logarithmic;

    /// The gain at `distance` of a fully placed sound: 1 up to the minimum distance.
    float Attenuation(float distance) const;
    /// The sound at `source` as heard by a listener with that pose.
    Placement Place(Vec3 source, Vec3 listener, Quat listenerRotation) const;
};
