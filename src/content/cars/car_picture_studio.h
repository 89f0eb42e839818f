#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SceneObject;

namespace content::cars {

class StudioProbe;

/// Draws the garage's pictures of the player's cars (`CarPictures`) from their models, once a screen first shows one
/// and its scene is drawn with a sun: a few cars a frame are set out far from the road, each with a camera of its own
/// aimed into its cell, and put away again once a frame has drawn them. A run draws them once.
class CarPictureStudio : public Component {
public:
    /// The pictures have been drawn, by this studio or an earlier one of the run.
    bool Drawn() const { return _drawn; }

    ~CarPictureStudio() override;

    void OnFrame() override;
    void OnDestroy() override;

private:
    /// Sets out the next few cars.
    void SetOut();
    static int CarCount();

    Ref<SceneObject> _stage;
    Ref<StudioProbe> _probe;
    /// The first car not set out yet, by its index across the groups.
    int _next = 0;
    bool _drawn = false;
};

}  // namespace content::cars
