#pragma once

/// Drives a particle system by itself instead of the frame.
class IManualParticleUpdater {
public:
    virtual ~IManualParticleUpdater() = default;

    virtual void BeginRun() = 0;
    virtual void StopRun() = 0;
};
