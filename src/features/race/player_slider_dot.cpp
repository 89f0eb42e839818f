/*
 * Shows one racer as a dot on the race bar: its slider follows the racer's progress, and its value
 * and last place are read back for ranking and drawing order.
 */
#include "features/race/player_slider_dot.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "features/race/race.h"
#include "features/race/race_player.h"

void PlayerSliderDot::Initialize(std::shared_ptr<RacePlayer> player) {
    racePlayer = std::move(player);
}

void PlayerSliderDot::UpdatePlace(int place) {
    getPlace = place;
    if (_placeText) _placeText->SetText(fmt::format("{}", place));
}

void PlayerSliderDot::UpdateSlider() {
    // A racer whose race is gone has a null race, and its dot then stays where it was.
    if (!slider || !racePlayer || !racePlayer->race) return;
    const Race& race = *racePlayer->race;
    slider->minValue = float(race.startLevel);
    slider->maxValue = float(race.targetLevel);
    slider->SetValue(float(racePlayer->GetProgress()), false);
}

float PlayerSliderDot::Value() const {
    return slider ? slider->Value() : 0;
}
