/*
 * Drives the race bar during a level. OnEnable either starts the bar at once for a running race or
 * waits for the manager's onAccept; Initialize then listens for the race's end, pairs dots with
 * racers and starts the refresh routine. Each pass of that routine moves the dots, ranks them by
 * slider value and writes the time left. _shouldUpdate is the shared switch that ends the loop on
 * disable or at the race's end.
 */
#include "features/race/player_race_progress_bar.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "common/events/observable_extensions.h"
#include "engine/async/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "features/race/player_slider_dot.h"
#include "features/race/race.h"
#include "features/race/race_manager.h"
#include "features/race/race_player.h"

using namespace Velmora::DisposableActions;

// Starts hidden and then takes one of three ways: a race under way shows the bar, a race not yet
// started waits to be accepted, and a race that has ended leaves the bar hidden.
void PlayerRaceProgressBar::OnEnable() {
    HideProgressBar();
    Ref<RaceManager> manager = RaceManager::Instance();
    if (!manager) return;
    const RaceStatus status = manager->GetRaceStatus();
    if (status.isRaceStarted && !status.isRaceEnded)
        Initialize();
    else if (!status.isRaceStarted)
        AddTo(AddListener(manager->onAccept, [this] { Initialize(); }), _raceEvents);
}

void PlayerRaceProgressBar::OnDisable() {
    _shouldUpdate = false;
    // The listeners sit on the manager's events, so they are disposed of only while the manager
    // still exists.
    if (RaceManager::Instance()) _raceEvents.Dispose();
    HideProgressBar();
}

void PlayerRaceProgressBar::Initialize() {
    Ref<RaceManager> manager = RaceManager::Instance();
    if (!manager) return;
    AddTo(AddListener(manager->onEnd, [this] { HandleEndRace(); }), _raceEvents);
    CreateSlidersForPlayers();
    EnableProgressBar();
}

void PlayerRaceProgressBar::CreateSlidersForPlayers() {
    Ref<RaceManager> manager = RaceManager::Instance();
    if (!manager || !manager->race) return;
    // A race accepted on this level brings racers of its own.
    if (_initialized && _racePlayers == manager->race->racePlayers) return;
    _racePlayers = manager->race->racePlayers;
    // Relies on Race putting the real player first in its list.
    if (realPlayerSliderBg && !_racePlayers.empty()) realPlayerSliderBg->Initialize(_racePlayers[0]);
    // Dots and racers are paired by index up to the shorter list; spare dots get no racer here.
    for (size_t i = 0; i < _allPlayerSliders.size() && i < _racePlayers.size(); i++)
        if (_allPlayerSliders[i]) _allPlayerSliders[i]->Initialize(_racePlayers[i]);
    _initialized = true;
}

void PlayerRaceProgressBar::EnableProgressBar() {
    _shouldUpdate = true;
    ShowParts(true);
    // Ends an earlier refresh first, so that repeated calls leave a single loop running.
    StopAllRoutines();
    StartRoutine(Refresh());
}

void PlayerRaceProgressBar::HideProgressBar() {
    ShowParts(false);
}

void PlayerRaceProgressBar::HandleEndRace() {
    _shouldUpdate = false;
    HideProgressBar();
}

void PlayerRaceProgressBar::ShowParts(bool shown) {
    for (const Ref<SceneObject>& part : {_sliderArea, background, timerBg, timerIcon})
        if (part) part->SetActive(shown);
    if (realPlayerSliderBg) realPlayerSliderBg->Owner().SetActive(shown);
}

Routine PlayerRaceProgressBar::Refresh() {
    while (_shouldUpdate) {
        Ref<RaceManager> manager = RaceManager::Instance();
        // With no running race the pass is skipped but the loop goes on, so the bar picks up again
        // without a restart.
        if (manager && manager->race && manager->race->isRunning) {
            UpdateSlidersValue();
            // Must follow UpdateSlidersValue, because the ranking reads the slider values and not
            // the racers.
            OrderChildrenOnSliderValue();
            UpdateRaceTimeLeft();
        }
        co_await Seconds(RefreshSeconds);
    }
}

void PlayerRaceProgressBar::UpdateSlidersValue() {
    for (auto& dot : _allPlayerSliders)
        if (dot) dot->UpdateSlider();
    if (realPlayerSliderBg) realPlayerSliderBg->UpdateSlider();
}

void PlayerRaceProgressBar::OrderChildrenOnSliderValue() {
    std::vector<Ref<PlayerSliderDot>> dots;
    for (auto& dot : _allPlayerSliders)
        if (dot) dots.push_back(dot);
    // Stable, so level racers keep their order in _allPlayerSliders: values 3, 5, 5 rank as places
    // 3, 1, 2.
    std::stable_sort(dots.begin(), dots.end(), [](const auto& a, const auto& b) { return a->Value() > b->Value(); });
    for (size_t i = 0; i < dots.size(); i++) {
        dots[i]->Owner().SetSiblingIndex(int(i));
        dots[i]->UpdatePlace(int(i) + 1);
    }
    // The leader is drawn last of the opponents, and the player over everyone.
    const int count = int(dots.size());
    // Turns places into drawing order, where later siblings lie on top: of five dots, place 1 goes
    // to index 4 and place 5 to index 0. It needs the places written by UpdatePlace in the loop
    // above.
    for (auto& dot : dots) dot->Owner().SetSiblingIndex(count - dot->getPlace);
    for (auto& dot : dots)
        if (dot->racePlayer && dot->racePlayer->IsReal()) dot->Owner().SetSiblingIndex(count - 1);
    // The player's separate dot has no ranking of its own; it copies the place of the real
    // player's dot and then asks for the last position, above the rest.
    if (realPlayerSliderBg) {
        for (auto& dot : dots)
            if (dot->racePlayer && dot->racePlayer->IsReal()) realPlayerSliderBg->UpdatePlace(dot->getPlace);
        realPlayerSliderBg->Owner().SetSiblingIndex(std::numeric_limits<int>::max());
    }
}

void PlayerRaceProgressBar::UpdateRaceTimeLeft() {
    Ref<RaceManager> manager = RaceManager::Instance();
    if (timerText && manager) timerText->SetText(FormatTimeLeft(manager->GetRaceStatus().timeLeft));
}

std::string PlayerRaceProgressBar::FormatTimeLeft(TimeSpan span) {
    // The sign of each part is dropped, so no minus is printed once the target has passed. Ninety
    // minutes read "1:30:00".
    return fmt::format("{}:{:02}:{:02}", std::abs(span.Hours()), std::abs(span.Minutes()), std::abs(span.Seconds()));
}
