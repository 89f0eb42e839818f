/*
 * Turns the pedal into speed, speed into distance and distance into the cab's place on the route,
 * once a frame, and passes each contact on to the street prop that was hit.
 */
#include "content/showcase/cab_driver.h"

#include "content/showcase/street_prop.h"
#include "content/showcase/toy_models.h"
#include "engine/audio/engine_sound.h"
#include "engine/core/frame_time.h"
#include "engine/path/path.h"
#include "engine/scene/scene_object.h"

void CabDriver::PlaceAt(float distance) {
    _travelled = distance;
    _speed = 0;
    Pose();
}

void CabDriver::OnStart() {
    Pose();
}

void CabDriver::OnFrame() {
    float seconds = FrameTime::Delta();
    if (_pedal)
        _speed = std::min(TopSpeed, _speed + Acceleration * seconds);
    else
        _speed = std::max(0.f, _speed - Braking * seconds);
    _travelled += _speed * seconds;
    if (route && _travelled >= route->Vertices().Length()) {
        // Subtracts the length instead of resetting to zero, so the overshoot carries into the
        // next lap: 150.1 on a route of 150 goes on from 0.1.
        _travelled -= route->Vertices().Length();
        _laps++;
    }
    Pose();
    if (engine) {
        // Linear in speed: at 6 of 12 metres a second it gives 900 + 3300 / 2 = 2550.
        engine->SetRpm(IdleRpm + (TopRpm - IdleRpm) * _speed / TopSpeed);
        engine->SetThrottle(_pedal ? 1 : 0);
    }
}

void CabDriver::OnContactEnter(const Contact& contact) {
    _lastContact = contact;
    _contacts++;
    if (!contact.other) return;
    if (Ref<StreetProp> prop = contact.other->Get<StreetProp>()) prop->Hit(contact);
}

void CabDriver::Pose() {
    if (route) {
        const VertexPath& path = route->Vertices();
        Owner().SetPosition(path.PointAtDistance(_travelled)).SetRotation(path.RotationAtDistance(_travelled));
    }
    // Distance over radius is the angle in radians for rolling without slipping.
    float spin = glm::degrees(_travelled / ToyModels::WheelRadius);
    for (const Ref<SceneObject>& wheel : wheels)
        if (wheel) wheel->SetLocalEulerAngles({spin, 0, 0});
}
