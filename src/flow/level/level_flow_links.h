#pragma once

#include <functional>
#include <string>

/// The calls the level's screens make into the road, the car, the passengers' bar and the start-up, in one place.
/// The running game's links reach those pieces directly; a test replaces the ones it watches, and an empty slot leaves
/// its call out. Each slot says what it stands for.
struct LevelFlowLinks {
    /// `GameLoader::DetermineCity()`: the city of the current level; 0 when unset.
    std::function<int()> determineCity;
    /// `GameLoader::IsTurnLeft`; false when unset.
    std::function<bool()> isTurnLeft;
    /// `ProgressBarControl::Initialize(n)` of the heads-up display's passenger bar.
    std::function<void(int)> initializeProgressBar;
    /// `ProgressBarControl::AppearProgressPanel()`.
    std::function<void()> appearProgressBar;
    /// `GameData::GiveCallForRideString()`.
    std::function<std::string()> callForRideString;
    /// `CameraFollow::AnimateCamera()`: the rise over the monument at the end of a city.
    std::function<void()> animateCityCamera;
    /// `LevelManager::Resurrect()` and the reset of the police chase.
    std::function<void()> resurrectCar;
    /// The police escape bonus for the cash earned: the star bonus of an active chase, rounded; 0 when unset, without
    /// a chase or without the reward settings.
    std::function<int(int cashEarned)> policeBonus;
    /// `GameLoader::LaunchGame(true)`; when unset the game scene is loaded directly.
    std::function<void()> launchGame;
    /// A toast; `flow/ui/`'s toasts when joined.
    std::function<void(const std::string&)> showToast;
};

/// The one set of links for the running game.
LevelFlowLinks& FlowLinks();
