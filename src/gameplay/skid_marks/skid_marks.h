#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Rigidbody;
namespace Gameplay::Player {
class CarPartControl;
}

namespace CorvaneGames::Rvq3d {

class SkidMark;
class SkidMarksPool;

/// The player car's tyre marks: while the body drifts through a bend or the car brakes hard, its back wheels draw
/// two dark lines and the tyres squeal; when that ends the lines stay a second and fade.
class SkidMarks : public Component {
public:
    /// Degrees of sway, and a body speed, beyond which the car is drifting.
    static constexpr float DriftAngle = 5;
    static constexpr float DriftSpeed = 5;

    void EnableSkidMarks(bool on);
    /// Two marks, one under each back wheel.
    void AddSkidMarks();
    /// The first two marks of `marks` fade and go back to the pool.
    void DisableSkidMarks(std::vector<Ref<SkidMark>>& marks);
    void OnStopping(bool stopping);
    /// The car stands: no braking marks any more.
    void OnStopped();
    void SetCurrentCarModel(Ref<Gameplay::Player::CarPartControl> model);
    bool IsEmitting() const { return _isEmitting; }
    const std::vector<Ref<SkidMark>>& Marks() const { return _skidMarks; }

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    Ref<SkidMarksPool> _skidMarksPool;
    /// The swaying body; found on this object when empty.
    Ref<Rigidbody> _rigidbody;
    /// Height of the lines.
    float _highOffset = 0.4f;

private:
    /// The sway against the car's heading, in degrees, -180..180.
    float Yaw() const;

    bool _isEmitting = false;
    bool _isStopping = false;
    std::vector<Ref<SkidMark>> _skidMarks;
    Ref<Gameplay::Player::CarPartControl> _carPartControl;
};

}  // namespace CorvaneGames::Rvq3d
