#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/reflect/describe.h"
#include "engine/scene/template.h"
#include "services/configs/config.h"

/// Where the bonus crossing's camera stands and how it is turned (degrees, yaw · pitch · roll).
struct CameraSettings {
    Vec3 Position{0};
    Vec3 EulerRotation{0};
};

/// A camera placement kept as an asset of its own, so that the crossings seen from the same place share one.
class CameraSettingsPreset final : public Object {
public:
    CameraSettings Settings;
};

/// One bonus crossing: the level it follows, how many of its waiting cars take part, its layout and its camera.
class TurnLeftLevelData final : public Object {
public:
    /// The normal level it is played after, for a designed crossing.
    int Level = 0;
    /// 0..100: the share of the layout's cars that wait this time, from one to all of them.
    int CarsCountPercent = 100;
    /// The crossing, with its `TurnLeftSegment`.
    Template turnLeftSegment;
    CameraSettings cameraSettings;
};

/// The bonus crossings: the designed ones, each tied to a level, and the endless pool drawn from after them.
class TurnLeftLevelsConfig final : public Velmora::Configs::Config {
public:
    std::vector<std::shared_ptr<const ::TurnLeftLevelData>> TurnLeftLevelData;
    std::vector<std::shared_ptr<const ::TurnLeftLevelData>> LoopedTurnLeftLevelData;
};

/// How often a looped bonus crossing comes once the designed levels are behind.
class TurnLeftConfig final : public Velmora::Configs::TypedConfig {
public:
    /// Levels to win between two looped bonus crossings.
    int CompletedLevelsCountForLaunchTurnLeftLevel = 3;

    BOOST_DESCRIBE_CLASS(TurnLeftConfig, (Velmora::Configs::TypedConfig), (CompletedLevelsCountForLaunchTurnLeftLevel),
                         (), ())
};
