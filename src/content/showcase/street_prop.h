#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class AudioClip;
class AudioSource;
class ParticleSystem;
struct Contact;

/// A cone or a bin that stands in the cab's way. A light touch only nudges it, with a soft knock; a hard one sends it
/// tumbling through the air with a burst of bits and a thud. It goes back to where it stood when asked.
class StreetProp : public Component {
public:
    /// The impulse, in newton seconds, from which a touch counts as a crash.
    static constexpr float CrashImpulse = 14;

    Ref<ParticleSystem> burst;
    Ref<AudioSource> sound;
    std::shared_ptr<const AudioClip> knock;
    std::shared_ptr<const AudioClip> thud;

    /// Answers a touch that the cab reported.
    void Hit(const Contact& contact);
    static bool IsCrash(const Contact& contact);
    /// How many touches, and how many of them were crashes, since it was last put back.
    int Touches() const { return _touches; }
    int Crashes() const { return _crashes; }
    /// Stands it where it stood at the start, at rest.
    void PutBack();

    void OnCreate() override;

private:
    Vec3 _home{0};
    Quat _homeRotation{1, 0, 0, 0};
    int _touches = 0;
    int _crashes = 0;
};
