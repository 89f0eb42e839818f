#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Label;
class RacePlayer;
class Slider;

/// One racer's row on the leaderboard: name, place and how far along the race it is.
class PlayerSlider final : public Component {
public:
    Ref<Slider> slider;
    Ref<Label> _nameText, _placeNumber;
    std::shared_ptr<RacePlayer> _racePlayer;

    void Initialize(std::shared_ptr<RacePlayer> player);
    void UpdatePlace(int place);
    /// From the race's start level to one past its target.
    void UpdateSlider();
    float Value() const;
};
