#include "gameplay/level/city_of_level.h"

Location CityOfLevel(int level) {
    if (level >= 1 && level <= 5) return Location::NewYorkCity;
    if (level >= 6 && level <= 12) return Location::Egypt;
    // Truncating division and remainder, as the table was laid out with.
    int city = ((level - 1) / 10 + 1) % LocationCount;
    // Only levels far below 1, which no save holds, give a negative remainder; keep them a city all the same.
    if (city < 0) city += LocationCount;
    return Location(city);
}

bool IsLastLevelOfCity(int level) {
    return level == 5 || level == 12 || (level > 10 && level % 10 == 0);
}

int LevelTableRow(int level, int rowCount) {
    if (level >= 1 && level <= 20) return level - 1;
    const int cycle = rowCount - 20;
    int row = 20 + (level - 21) % cycle;
    // Only levels below 1, which no save holds, can fall below the table; keep them on a row all the same.
    while (row < 0) row += cycle;
    return row;
}

DriveSide DriveSideOf(Location city) {
    return city == Location::London || city == Location::Sydney || city == Location::India ? DriveSide::Left
                                                                                           : DriveSide::Right;
}
