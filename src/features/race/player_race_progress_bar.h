#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/events/composite_disposable.h"
#include "engine/async/routine.h"
#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Label;
class PlayerSliderDot;
class RacePlayer;
class SceneObject;

/// The race bar of the level's display: a dot for each racer along the race's levels, the player's drawn on top,
/// and the time left. Hidden while no race runs.
class PlayerRaceProgressBar final : public Component {
public:
    static constexpr float RefreshSeconds = 0.5f;

    std::vector<Ref<PlayerSliderDot>> _allPlayerSliders;
    /// The player's own dot, drawn over the others.
    Ref<PlayerSliderDot> realPlayerSliderBg;
    Ref<SceneObject> _sliderArea, background, timerBg, timerIcon;
    Ref<Label> timerText;
    std::vector<std::shared_ptr<RacePlayer>> _racePlayers;
    bool _shouldUpdate = false;
    bool _initialized = false;

    void OnEnable() override;
    void OnDisable() override;
    void Initialize();
    void CreateSlidersForPlayers();
    void EnableProgressBar();
    void HideProgressBar();
    void HandleEndRace();
    void UpdateSlidersValue();
    void OrderChildrenOnSliderValue();
    void UpdateRaceTimeLeft();
    /// "h:mm:ss", the hours being the span's hours part.
    static std::string FormatTimeLeft(TimeSpan span);

private:
    Routine Refresh();
    void ShowParts(bool shown);

    Velmora::DisposableActions::CompositeDisposable _raceEvents;
};
