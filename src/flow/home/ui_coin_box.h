#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Label;
class UiImage;

/// One of the chest room's nine slots: what it reveals (a coin amount or a car) over its backing, and the box that
/// stands in it until it is opened.
class UICoinBox : public Component {
public:
    Ref<Label> coinText;
    /// Carries the amount; the coins burst from here.
    Ref<SceneObject> cointTextParent;
    Ref<UiImage> skinImage;
    /// The slot's backing, which takes the tap.
    Ref<UiImage> back;
    /// The closed box: its first child is the body, whose second child is the lid.
    Ref<SceneObject> box;
    Ref<SceneObject> openParticle, prizeParticle;
};
