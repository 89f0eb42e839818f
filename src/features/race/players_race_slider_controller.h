#pragma once

#include <memory>
#include <vector>

#include "engine/async/routine.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class PlayerSlider;
class RacePlayer;

/// The leaderboard's rows, one per racer, kept in order of progress while the board is open.
class PlayersRaceSliderController final : public Component {
public:
    static constexpr float RefreshSeconds = 0.1f;

    /// The rows under the controller, in hierarchy order; taken when the board first opens.
    std::vector<Ref<PlayerSlider>> _allPlayerSliders;
    std::vector<std::shared_ptr<RacePlayer>> _racePlayers;
    /// Orders the rows from the last racer up.
    bool _reverse = false;
    bool _initialized = false;
    bool _autoUpdate = false;

    void UpdateUI();
    void OnDisable() override;
    void Initialize();
    void UpdateSlidersValue();
    /// Greatest progress at the top; the place texts follow the rows' positions.
    void OrderChildrenOnSliderValue();

private:
    Routine Refresh();
};
