#pragma once

#include "engine/scene/component.h"
#include "gameplay/level/level_data.h"

/// Keeps a building the right way round in a mirrored city, where the whole picture is flipped.
class BuildingDirection : public Component {
public:
    DriveSide driveSide = DriveSide::Left;

    void OnCreate() override;
};
