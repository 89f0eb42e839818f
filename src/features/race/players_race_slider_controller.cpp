/*
 * Keeps the leaderboard rows sorted while the board is active. UpdateUI pairs the child rows with
 * the race's racers on first use and starts a routine that refreshes the sliders and then reorders
 * the rows by their values. The routine runs until OnDisable clears _autoUpdate.
 */
#include "features/race/players_race_slider_controller.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/scene/scene_object.h"
#include "features/race/player_slider.h"
#include "features/race/race.h"
#include "features/race/race_manager.h"

void PlayersRaceSliderController::UpdateUI() {
    // The flag is set only once a race was found and the rows paired, so an opening without a race
    // tries again next time.
    if (!_initialized) Initialize();
    _autoUpdate = true;
    // Without this, each opening could add another loop beside one still waiting.
    StopAllRoutines();
    StartRoutine(Refresh());
}

void PlayersRaceSliderController::Initialize() {
    Ref<RaceManager> manager = RaceManager::Instance();
    if (!manager || !manager->race) return;
    _racePlayers = manager->race->racePlayers;
    _allPlayerSliders.clear();
    for (SceneObject* child : Owner().Children())
        if (Ref<PlayerSlider> row = child->Get<PlayerSlider>()) _allPlayerSliders.push_back(row);
    // Pairs by index up to the shorter list, so the hierarchy order decides which racer a row
    // gets.
    for (size_t i = 0; i < _allPlayerSliders.size() && i < _racePlayers.size(); i++)
        _allPlayerSliders[i]->Initialize(_racePlayers[i]);
    _initialized = true;
}

void PlayersRaceSliderController::OnDisable() {
    _autoUpdate = false;
}

Routine PlayersRaceSliderController::Refresh() {
    while (_autoUpdate) {
        UpdateSlidersValue();
        OrderChildrenOnSliderValue();
        co_await RealSeconds(RefreshSeconds);
    }
}

void PlayersRaceSliderController::UpdateSlidersValue() {
    for (auto& row : _allPlayerSliders)
        if (row) row->UpdateSlider();
}

void PlayersRaceSliderController::OrderChildrenOnSliderValue() {
    std::vector<Ref<PlayerSlider>> rows;
    for (auto& row : _allPlayerSliders)
        if (row) rows.push_back(row);
    // Equal values keep the order of _allPlayerSliders, so level racers don't swap rows at each
    // refresh.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Value() > b->Value(); });
    if (_reverse) std::reverse(rows.begin(), rows.end());
    for (size_t i = 0; i < rows.size(); i++) {
        rows[i]->Owner().SetSiblingIndex(int(i));
        rows[i]->UpdatePlace(int(i) + 1);
    }
}
