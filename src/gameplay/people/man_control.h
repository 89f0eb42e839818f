#pragma once

#include <vector>

#include "common/events/disposable_action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Animator;
class Collider;
class Container;
class Label;
class InvestorConfig;
class IKeysManager;
class IHapticFeedbackManager;
namespace Velmora::UnitsExtensions {
class GameUnit;
}

/// Female 0, Male 1: the heads-up display picks a profile picture by it.
enum class Sex { Female = 0, Male = 1 };

/// A passenger: waits at a pick-up point, waves as the car comes near, walks to the stopped car and rides along
/// hidden; at the drop-off it walks to the kerb and shows its thanks, which is what pays the fare and counts the
/// delivery.
class ManControl : public Component {
public:
    using GameUnit = Velmora::UnitsExtensions::GameUnit;

    /// Local height of the hate panel in custom mode.
    static constexpr float HatePanelHeight = 4;

    Ref<GameUnit> Car() const { return _car; }
    void SetCar(Ref<GameUnit> car) { _car = std::move(car); }
    void SetInvestorConfig(const InvestorConfig* config) { _investorConfig = config; }
    void DoWaving(bool play);
    void WalkTowardsTheCar();
    void ResetAllAnimations();
    void EnableHatePanel();
    /// Only for an investor near the car: opens its offer or lets it walk in.
    void PermitCarRunningAgain();
    /// The drop-off point sends one passenger every 2 seconds.
    void WalkTowardsDropOffPosition();
    /// Seats the passenger in the car at once, hidden, without the walk.
    void InitializeInCar(GameUnit& car);
    /// Counts the delivery and pays the fare.
    void EnableAppreciationPanel(bool isBusinessman);
    bool GotInCar() const { return _gotInCar; }
    bool IsInvestor() const { return _investorConfig != nullptr; }

    void Inject(Injector& inject) override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    /// Once, after boarding.
    Velmora::DisposableActions::DisposableAction<> PickUpAction;
    /// Bool parameters "isWalking" and "isWaving".
    Ref<Animator> animator;
    /// Units per second; 4 once the drop-off walk begins.
    float walkSpeed = 3;
    bool permitWalking = false;
    /// Set by the point while the car is near; cleared when the drop-off begins.
    bool pickUpActivity = false;
    Ref<SceneObject> DropOffPosition;
    Ref<SceneObject> appreciationPanel;
    Ref<Label> appreciationText;
    Ref<SceneObject> hatePanel;
    bool useCustomAppreciationPosition = false;
    float customAppreciationYPosition = 0;
    bool UseRightSideDoor = false;
    /// Added to ground positions: the pavement's height.
    float yElevation = 0.335f;
    /// Where the body is built; its animator becomes `animator`.
    Ref<SceneObject> skinnedMeshRenderer;
    /// 22 bodies through `GameData::PeopleMeshArray`; 0..10 men, 11..21 women.
    std::vector<Template> PeopleMeshes;
    Template BusinessMesh;
    Sex sex = Sex::Male;
    /// This frame's walking step.
    float speed = 0;
    Template MoneyParticle;
    /// Set on the common passenger when an investor boarded after it: it gives no thanks of its own.
    bool NeedWaitBusinessMan = false;
    bool PlayerDropped = false;

private:
    /// Asks the container once more for what injection left out, and says what is still missing.
    void FetchMissingServices();
    void WearBody();
    void Face(Vec3 point);
    /// Moves toward `point` by at most `step`; true once there.
    bool StepToward(Vec3 point, float step);
    /// Pops a panel in, holds it and shrinks it away, mirrored where the camera is.
    void PopPanel(SceneObject& panel);
    Routine WalkToCar();
    Routine WalkToDropOff();

    Container* _container = nullptr;
    IKeysManager* _keysManager = nullptr;
    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    Ref<GameUnit> _car;
    bool _gotInCar = false;
    const InvestorConfig* _investorConfig = nullptr;
};
