#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class RectTransform;
class SceneObject;

/// Fits the result card to what it shows: a lost level with nothing earned and nothing offered is a short card of
/// its header and restart button rather than a tall one with an empty middle.
class ResultCardFit : public Component {
public:
    /// The card's height with everything in it, and with only the header and the restart button.
    float fullHeight = 1180;
    float shortHeight = 500;
    /// The height the cash slip adds to the short card when a lost level earned something.
    float slipHeight = 250;
    /// The parts that need the full card, and the lost level's cash slip.
    std::vector<Ref<SceneObject>> tallParts;
    Ref<SceneObject> loseSlip;

    void OnLateFrame() override;
};
