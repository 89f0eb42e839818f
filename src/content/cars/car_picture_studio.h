#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SceneObject;

namespace content::cars {

class StudioProbe;

/// Draws the garage's pictures of the player's cars (`CarPictures`) from their models, once its scene is drawn with
/// a sun: every car is set out far from the road with a camera of its own aimed into its cell, and all of it is put
/// away again after the first frame that drew them. A run draws them once.
class CarPictureStudio : public Component {
public:
    /// The pictures have been drawn, by this studio or an earlier one of the run.
    bool Drawn() const { return _drawn; }

    ~CarPictureStudio() override;

    void OnFrame() override;
    void OnDestroy() override;

private:
    void SetOut();

    Ref<SceneObject> _stage;
    Ref<StudioProbe> _probe;
    bool _drawn = false;
};

}  // namespace content::cars
