#pragma once

#include <vector>

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "gameplay/feedback/indicator.h"

class Camera;
class Target;

/// Places an indicator for every enabled target, each physics step.
class OffScreenIndicator : public Component {
public:
    struct TargetState {
        Target* target;
        bool active;
    };
    /// Raised when a target is enabled or disabled.
    static Velmora::DisposableActions::DisposableAction<TargetState>& TargetStateChanged() {
        return _targetStateChanged;
    }

    /// Fraction of the half screen the arrows keep to.
    float _screenBoundOffset = 0.9f;

    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;
    /// The target's indicator of that type: the one it holds, else a fresh one from the type's pool, else none.
    static Ref<Indicator> GetIndicator(Target& target, IndicatorType type, EmojiType emojiType);
    const std::vector<Ref<Target>>& Targets() const { return targets; }

private:
    void OnTargetStateChanged(TargetState state);

    Velmora::DisposableActions::CompositeDisposable _subscriptions;
    static inline Velmora::DisposableActions::DisposableAction<TargetState> _targetStateChanged;

    Ref<Camera> _mainCamera;
    Vec3 _screenCentre{0};
    Vec3 _screenBounds{0};
    std::vector<Ref<Target>> targets;
};

/// The screen geometry of the indicators.
namespace OffScreenIndicatorCore {

/// In front of the camera and more than 10 % inside every edge.
bool IsTargetVisible(Vec3 screenPosition);
/// The same on a screen of that size in pixels.
bool IsTargetVisible(Vec3 screenPosition, Vec2 screenSize);
/// Moves an off-screen position onto the bounds around the centre and gives the arrow's angle in radians.
void GetArrowIndicatorPositionAndAngle(Vec3& screenPosition, float& angle, Vec3 screenCentre, Vec3 screenBounds);

}  // namespace OffScreenIndicatorCore
