#pragma once

/// Which city a level is set in.
namespace LocationProgressUtility {

/// The city's index, which is its `Location`: five levels in the first city, seven in the second, then ten in each,
/// round the eleven cities again after level 110.
int DetermineCityForLevel(int level);

}  // namespace LocationProgressUtility
