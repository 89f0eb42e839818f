#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Label;
class RacePlayer;
class Slider;

/// One racer's dot on the in-level race bar, with its place.
class PlayerSliderDot final : public Component {
public:
    Ref<Slider> slider;
    Ref<Label> _placeText;
    std::shared_ptr<RacePlayer> racePlayer;
    /// The place shown last.
    int getPlace = 0;

    void Initialize(std::shared_ptr<RacePlayer> player);
    void UpdatePlace(int place);
    /// From the race's start level to its target.
    void UpdateSlider();
    float Value() const;
};
