#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/template.h"

class SceneObject;

/// A won car shown on a turntable: the model sits on a holder that turns a few degrees every frame, its wheels spin,
/// and on the screens that want it the car swings back and forth by turning the other way every three seconds. Every
/// screen that presents a car uses this one.
class CarTurntable {
public:
    /// The layer of shown models: only the screens' own model cameras see it.
    static constexpr int ModelLayer = 5;

    /// Degrees a frame: the turn is per frame and not per second, so a slower device turns it more slowly.
    float rotateSpeed = 0.25f;
    /// Degrees a second.
    float wheelRotationSpeed = 50;
    float timer = 0;

    /// Replaces the model on `holder` with a new one from `model`, at the holder's origin and on `layer` with all its
    /// children. An empty template only clears the holder.
    void Show(SceneObject& holder, const Template& model, int layer);
    /// One frame: turns the holder and the wheels; with `swing` both directions flip every three seconds.
    void Step(SceneObject& holder, float deltaSeconds, bool swing);
    void SetSpeeds(float degreesPerFrame, float wheelDegreesPerSecond) {
        rotateSpeed = degreesPerFrame;
        wheelRotationSpeed = wheelDegreesPerSecond;
    }

    /// Turns a shine behind the car a whole turn every `seconds`, without end; negative degrees turn it back.
    static void SpinShine(const Ref<SceneObject>& shine, float degrees, float seconds);

    Ref<SceneObject> CharModel;

private:
    std::vector<Ref<SceneObject>> _wheels;
};
