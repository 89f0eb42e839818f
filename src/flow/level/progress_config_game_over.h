#pragma once

/// How fast a won level brings the next car of the percentage group nearer: a fixed step on the first levels, then a
/// step per passenger.
struct ProgressConfigGameOver {
    /// Progress per passenger after the first levels.
    float IncreaseRateCoefficient = 0.05f;
    /// Progress per won level while the level number is at most `FirstIncreaseRatesCount`.
    float FirstIncreaseRate = 0.2f;
    int FirstIncreaseRatesCount = 5;
};
