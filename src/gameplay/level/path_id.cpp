/*
 * Passes the path's stop point to its guide line, if any.
 */
#include "gameplay/level/path_id.h"

#include "gameplay/level/generate_line.h"

void PathID::GenerateHalfLine(bool firstHalf) {
    if (Line) Line->GenerateSegmentedfRoad(PickOrDropPoint, firstHalf);
}
