#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Drives the procedural animation of a figure: named switches ("isWalking", "isWaving") and a speed that gameplay
/// sets, and the limbs (child objects) that pose functions turn each frame from those. Each frame, after the tweens,
/// every limb goes back to its rest pose and then each pose, in the order added, turns it further.
///
/// A switch does not snap: its weight moves to 1 or 0 over `BlendSeconds`, so a figure eases into a walk.
class Animator final : public Component {
public:
    /// Called once a frame with the animator; reads switches and time and turns limbs.
    using Pose = std::function<void(const Animator&)>;

    static constexpr float DefaultBlendSeconds = 0.15f;

    /// False for a switch never set.
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    /// How far the switch has blended in: 0 when off, 1 when fully on.
    float Weight(std::string_view name) const;
    /// Animation seconds since the switch last went on; 0 while it is off.
    float SecondsOn(std::string_view name) const;

    /// 1 plays poses at their own pace; 0 holds them.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Animation seconds so far: frame time scaled by the speed, summed.
    float Time() const { return _time; }
    float BlendSeconds() const { return _blendSeconds; }
    void SetBlendSeconds(float seconds) { _blendSeconds = seconds; }

    /// Takes the limb's present local pose as its rest pose.
    void AddLimb(SceneObject& limb);
    void AddPose(Pose pose);

    /// Advances by `seconds` of scaled time and poses the limbs; the frame calls it with the frame's time.
    void Advance(float seconds);
    void OnLateFrame() override;

private:
    struct Switch {
        std::string name;
        bool on = false;
        float weight = 0;
        float secondsOn = 0;
    };
    struct Limb {
        Ref<SceneObject> object;
        Vec3 position;
        Quat rotation;
    };

    const Switch* Find(std::string_view name) const;
    Switch& FindOrAdd(std::string_view name);

    std::vector<Switch> _switches;
    std::vector<Limb> _limbs;
    std::vector<Pose> _poses;
    float _speed = 1;
    float _time = 0;
    float _blendSeconds = DefaultBlendSeconds;
};
