#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Sprite;

/// The heads-up display's passenger bar: one slot per passenger of the level, marked as each is picked up and
/// delivered.
class ProgressBarControl : public Component {
public:
    void Initialize(int numberOfPeople);
    /// Slides the bar in.
    void AppearProgressPanel();
    /// True at a pick-up, false at a delivery (which also moves on to the next slot).
    void ColorBar(bool pickUpActivity);

    /// Bar k serves k + 1 passengers and has one child image each.
    std::vector<Ref<SceneObject>> Bars;
    Ref<SceneObject> SelectedBar;
    int CurrentPickedUpPeople = 0;
    /// Not read.
    Color PickUpColor, DropOffColor;
    Ref<Sprite> pickUpSprite, dropOffSprite;
    /// Anchored y the bar slides to, in canvas units.
    float YPosition = -56;
};
