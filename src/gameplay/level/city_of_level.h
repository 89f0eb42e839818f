#pragma once

#include "gameplay/level/level_data.h"

// The level number's arithmetic, shared by the level builder and the game loader. Pure: no scene, no services.

/// Levels 1–5 are New York and 6–12 Egypt; from 13 on, each city keeps ten levels (13–20 London, 21–30 Seoul, ...),
/// round the eleven cities and back to New York at 101. Levels below 1 follow the same ten-level rule.
Location CityOfLevel(int level);
/// The levels after which the city changes: 5, 12, and every tenth from 20.
bool IsLastLevelOfCity(int level);
/// The row of the level table for `level`: rows 0–19 for levels 1–20, then levels cycle through rows 20 and up.
/// `rowCount` must be above 20.
int LevelTableRow(int level, int rowCount);
/// London, Sydney and India keep left; the others are shown mirrored.
DriveSide DriveSideOf(Location city);
/// Passenger progress steps of a level of `segments` segments: one pick-up and drop-off pair each.
inline int ProgressStepsOf(int segments) {
    return (segments > 2 ? segments : 2) / 2;
}
