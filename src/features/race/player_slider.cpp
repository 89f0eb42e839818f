/*
 * Shows one racer in a leaderboard row, copying name, place and progress from the racer into
 * labels and a slider, whose value the board then sorts by.
 */
#include "features/race/player_slider.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "features/race/race.h"
#include "features/race/race_player.h"

void PlayerSlider::Initialize(std::shared_ptr<RacePlayer> player) {
    _racePlayer = std::move(player);
    if (_nameText && _racePlayer) _nameText->SetText(_racePlayer->name);
}

void PlayerSlider::UpdatePlace(int place) {
    if (_placeNumber) _placeNumber->SetText(fmt::format("{}.", place));
}

void PlayerSlider::UpdateSlider() {
    if (!slider || !_racePlayer || !_racePlayer->race) return;
    const Race& race = *_racePlayer->race;
    slider->minValue = float(race.startLevel);
    // The extra level keeps a racer at the target just short of the end: for levels 10 to 25 the
    // slider runs from 10 to 26.
    slider->maxValue = float(race.targetLevel + 1);
    slider->SetValue(float(_racePlayer->GetProgress()), false);
}

float PlayerSlider::Value() const {
    return slider ? slider->Value() : 0;
}
