#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class ICharacterSkinsManager;
namespace CorvaneGames::Rvq3d {
class SkidMarks;
}

namespace Velmora::Vip {

/// The trails a VIP car leaves where it skids: two are drawn from behind the car for as long as its tyres leave
/// marks, and stay on the road a few seconds after. Only a car with a VIP skin draws them.
class SkidMarkDrawer final : public Component {
public:
    static constexpr Vec3 LeftPosition{-0.57f, 0.5f, -1.6f};
    static constexpr Vec3 RightPosition{0.57f, 0.5f, -1.6f};
    /// How long a released trail stays.
    static constexpr float ReleasedSeconds = 5.25f;

    void Inject(Injector& inject) override;
    void OnFrame() override;

    void SpawnSkidMark();
    void ReleaseSkidMark();
    bool HasAnySkidMark() const;

    Template skidMarkTemplate;
    /// The car's tyre marks, whose start and end start and end the trails.
    Ref<CorvaneGames::Rvq3d::SkidMarks> skidMarks;
    Ref<SceneObject> left, right;

private:
    bool IsVipSkin() const;

    ICharacterSkinsManager* _characterSkinsManager = nullptr;
    bool _wasEmitting = false;
};

}  // namespace Velmora::Vip
