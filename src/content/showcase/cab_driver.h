#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

class EngineSound;
class Path;

/// Drives the cab along its route by distance: while the pedal is held it speeds up, when let go it brakes to a
/// stop, and at the route's end it starts over. The wheels turn with the distance, the engine's note follows the
/// speed, and every touch with something on the road is kept and handed to that thing to answer.
class CabDriver : public Component {
public:
    /// Metres a second, and metres a second each second.
    static constexpr float TopSpeed = 12;
    static constexpr float Acceleration = 5;
    static constexpr float Braking = 9;
    /// The engine idles at the first and reaches the second at top speed.
    static constexpr float IdleRpm = 900, TopRpm = 4200;

    Ref<Path> route;
    std::vector<Ref<SceneObject>> wheels;
    Ref<EngineSound> engine;

    bool IsPedalHeld() const { return _pedal; }
    void SetPedal(bool held) { _pedal = held; }
    float Speed() const { return _speed; }
    /// Along the route from its start, in metres.
    float Travelled() const { return _travelled; }
    /// Puts the cab at that distance along the route, standing still.
    void PlaceAt(float distance);
    /// How many times the cab has come back to the route's start.
    int Laps() const { return _laps; }

    /// The last touch the cab's box reported, and whether there has been one.
    const Contact& LastContact() const { return _lastContact; }
    int ContactCount() const { return _contacts; }

    void OnStart() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;

private:
    void Pose();

    bool _pedal = false;
    float _speed = 0;
    float _travelled = 0;
    int _laps = 0;
    Contact _lastContact;
    int _contacts = 0;
};
