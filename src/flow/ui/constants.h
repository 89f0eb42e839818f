#pragma once

#include <string>

/// Names that several parts of the game must spell the same way: the car groups, the older preference keys that
/// migrations still read, and the level from which the garage opens.
struct Constants {
    // Car groups, with the number of cars each holds in brackets.
    /// Bought with cash (27).
    static inline const std::string CashChar = "CashChar";
    /// Won in the chest room (9).
    static inline const std::string ChestChar = "ChestChar";
    /// Unlocked by level-end progress (9).
    static inline const std::string PercentageChar = "PercentageChar";
    /// The VIP cars (3).
    static inline const std::string VIPChar = "VIPChar";
    /// Won in the race event (3).
    static inline const std::string RaceModeChar = "RaceModeChar";

    // Preference keys of older versions, read once by the migrations that replaced them.
    static inline const std::string SelectedCharType = "SelectedCharType";
    static inline const std::string SelectedCharId = "SelectedCharId";
    static inline const std::string UnlockCarProgress = "UnlockCarProgress";
    static inline const std::string CompletedTurnLeftLevel = "CompletedTurnLeftLevel";
    static inline const std::string CompletedTurnLeftLevelNum = "CompletedTurnLeftLevelNum";
    static inline const std::string TemporaryCompletedLevelsCount = "TemporaryCompletedLevelsCount";
    static inline const std::string TurnLeftLoopedProgress = "TurnLeftLoopedProgress";
    /// The save key of the turn-left progress record.
    static inline const std::string TurnLeftProgress = "TurnLeftProgress";
    static inline const std::string GamesPlayed = "GamesPlayed";
    /// Prefixes of the race opponents' progress patterns and end percentages.
    static inline const std::string FAKE_PLAYER_PROGRESSION_KEY = "RACE_PLAYER_PATTERN_";
    static inline const std::string FAKE_PLAYER_PERCENT_KEY = "FAKE_PLAYER_PERCENT_";
    static inline const std::string LAST_ELAPSED_DATE_TIME_KEY = "RACE_LAST_ELAPSED_DATE_TIME";

    /// The first level on which the garage is open.
    static constexpr int TutorialShowLevel = 3;
};
