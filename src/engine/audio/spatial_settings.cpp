/*
 * Works out the gain and direction of a sound for one listener, mixing the placed result with an
 * unplaced one by the blend.
 */
#include "engine/audio/spatial_settings.h"

#include <algorithm>

float SpatialSettings::Attenuation(float distance) const {
    float nearest = std::max(minDistance, 1e-3f);
    // Keeps the bounds of std::clamp in order when the maximum is below the minimum.
    float farthest = std::max(maxDistance, nearest);
    float d = std::clamp(distance, nearest, farthest);
    if (rolloff == Rolloff::Linear) return farthest > nearest ? 1 - (d - nearest) / (farthest - nearest) : 1;
    return nearest / d;
}

Placement SpatialSettings::Place(Vec3 source, Vec3 listener, Quat listenerRotation) const {
    float amount = Clamp01(blend);
    if (amount <= 0) return {};
    Vec3 offset = glm::inverse(listenerRotation) * (source - listener);
    float distance = glm::length(offset);
    Vec3 heard = distance > 1e-4f ? offset / distance : Axis::Forward;
    Vec3 direction = Normalized(Lerp(Axis::Forward, heard, amount));
    // At a blend of 0.5 a source straight behind cancels the forward axis to zero.
    if (direction == Vec3(0)) direction = Axis::Forward;
    return {Lerp(1.f, Attenuation(distance), amount), direction};
}
