/*
 * Takes a passenger from its first frame to its thanks: it gets a body, walks to the car, reports
 * the boarding, rides hidden, then walks away at the drop-off and triggers the payment. WalkToCar
 * and WalkToDropOff do the moving frame by frame, while calls from outside mostly set state that
 * they read, such as permitWalking. _gotInCar ends the first walk and is not cleared again. An
 * investor config changes the body, the popup calls and the kind of payment. A rider seated by
 * InitializeInCar must be set up before OnStart, which decides whether the walk to the car begins.
 */
#include "gameplay/people/man_control.h"

#include <cmath>
#include "features/cheats/cheat_manager_old.h"

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/inject/injector.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "flow/level/game_canvas_control.h"
#include "framework/units/game_unit.h"
#include "gameplay/car/car_part_control.h"
#include "gameplay/car/car_view_ability.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/feedback/progress_bar_control.h"
#include "gameplay/investors/businessman_popup.h"
#include "gameplay/investors/investor_config.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/people/game_data.h"
#include "gameplay/people/pick_up_point_activity.h"
#include "gameplay/pickups/keys_manager.h"
#include "gameplay/pickups/particle_behaviour.h"

using Gameplay::Player::PathFollowerAbility;

namespace {

// Animator speeds stay in force until changed, so both walks set the speed back to 1 when they
// end.
constexpr float BoardingAnimatorSpeed = 1.25f, DropOffAnimatorSpeed = 1.5f;
constexpr float DropOffWalkSpeed = 4;
constexpr float PlayableAdsDelay = 0.25f;
// StepToward lands exactly on the point once a step covers the distance, so this tolerance only
// has to absorb rounding.
constexpr float ArrivalDistance = 0.001f;
constexpr float PanelSideX = -0.68f, PanelScale = 1.5f;
constexpr float PanelPopSeconds = 0.5f, PanelHoldSeconds = 1, PanelShrinkSeconds = 0.5f;
/// The money streams into the car for a few seconds; its object goes after the last bill has landed.
constexpr float MoneyHeight = 2, MoneySeconds = 5;

// Without a level manager the answer is false, and the ordinary walking flow applies.
bool PlayableAdsLevel() {
    auto level = LevelManager::Instance();
    return level && level->playableadslevel;
}

template <class T>
const char* TrueFalse(const T& present) {
    return present ? "True" : "False";
}

}  // namespace

void ManControl::Inject(Injector& inject) {
    inject(_container);
    inject.Optional(_keysManager);
    inject.Optional(_hapticFeedbackManager);
}

// Only the keys manager is asked for again; a missing haptic manager is just reported.
// EnableAppreciationPanel calls this again while the keys manager is null, so the warning can
// appear more than once.
void ManControl::FetchMissingServices() {
    if (!_keysManager && _container) {
        try {
            _keysManager = _container->TryResolve<IKeysManager>();
        } catch (...) {
            // The container could not answer: the flow goes on without the service.
        }
    }
    if (!_keysManager || !_hapticFeedbackManager)
        Log::Warning("[ManControl] Missing injected services at Start. keysManager={} hapticFeedbackManager={}",
                     TrueFalse(_keysManager), TrueFalse(_hapticFeedbackManager));
}

void ManControl::OnStart() {
    FetchMissingServices();
    // The body comes before the walk because it may replace the animator that the walk drives.
    WearBody();
    if (auto canvas = GameCanvasControl::Instance()) canvas->spawnedMan.emplace_back(this);
    // A rider seated in the car from the start never walks to it.
    if (!pickUpActivity && !_gotInCar) StartRoutine(WalkToCar());
}

void ManControl::WearBody() {
    auto gameData = GameData::Instance();
    if (!gameData) return;
    Template body;
    if (_investorConfig) {
        body = BusinessMesh;
        sex = Sex::Male;
    } else {
        // Body and sex are read at the same CurrentManIndex, before TakeMan is called, so they
        // belong to the same entry.
        const int index = gameData->PeopleMeshArray[gameData->CurrentManIndex];
        // An index past the end leaves the template empty, and the man keeps the body and animator
        // it came with.
        if (index < int(PeopleMeshes.size())) body = PeopleMeshes[index];
        sex = Sex(gameData->PeopleArraySex[gameData->CurrentManIndex]);
    }
    // An investor takes its turn in the line of bodies too.
    gameData->TakeMan();
    if (!body || !skinnedMeshRenderer) return;
    // The old children go first; after Instantiate this loop would destroy the new body as well.
    for (SceneObject* old : skinnedMeshRenderer->Children()) old->Destroy();
    SceneObject& built = Instantiate(body, *skinnedMeshRenderer);
    if (auto bodyAnimator = built.GetInChildren<Animator>(Inactive::Include)) animator = bodyAnimator;
}

void ManControl::Face(Vec3 point) {
    Vec3 to = point - Owner().Position();
    // Directly above or below there is no heading to compute: atan2(0, 0) would snap the man to 0
    // degrees, so the present rotation is kept.
    if (to.x == 0 && to.z == 0) return;
    // Measured from +Z toward +X: a point straight along +X gives 90 degrees. Height is ignored,
    // so the man stays upright.
    Owner().SetEulerAngles({0, glm::degrees(std::atan2(to.x, to.z)), 0});
}

bool ManControl::StepToward(Vec3 point, float step) {
    Vec3 position = Owner().Position();
    Vec3 to = point - position;
    float distance = glm::length(to);
    // With 10 units to go and a step of 0.05 the man moves 0.005 of the way. The first case
    // prevents overshooting and also catches a distance of 0, which would otherwise be divided by.
    Owner().SetPosition(distance <= step ? point : position + to * (step / distance));
    return glm::length(point - Owner().Position()) < ArrivalDistance;
}

// The ordinary walk has no arrival test of its own: it goes on until OnTriggerEnter sets _gotInCar
// on touching the car. On a playable-ads level there is no walk, and a short delay sets the flag
// instead.
Routine ManControl::WalkToCar() {
    while (!_gotInCar) {
        // Runs before walking is permitted too, so a waiting man keeps turning with the
        // approaching car.
        if (_car) Face(_car->Owner().Position());
        if (PlayableAdsLevel()) {
            if (permitWalking) {
                co_await Seconds(PlayableAdsDelay);
                _gotInCar = true;
                break;
            }
        } else if (permitWalking && _car) {
            if (animator) animator->SetSpeed(BoardingAnimatorSpeed);
            // At 3 units per second and a frame of 1/60 second this is a step of 0.05.
            speed = walkSpeed * FrameTime::Delta();
            StepToward(_car->Owner().Position(), speed);
        }
        // Reached whether or not the man moved, so a man without permission idles here instead of
        // blocking the frame.
        co_await NextFrame();
    }
    if (_investorConfig) {
        if (_investorConfig->IsEnableCounter)
            if (auto popup = BusinessmanPopup::Instance()) popup->SetEnableCounter(true);
    } else if (auto canvas = GameCanvasControl::Instance(); canvas && canvas->progressBar) {
        canvas->progressBar->ColorBar(true);
    }
    permitWalking = false;
    if (animator) {
        animator->SetBool("isWalking", false);
        animator->SetSpeed(1);
    }
    // Hiding the passenger stops this routine at its next wait, so the boarding is announced before that.
    Owner().SetActive(false);
    // At a pick-up point HandlePickUp listens to this: it counts the boarding and lets the car go
    // once everyone is in.
    PickUpAction.Invoke();
}

void ManControl::OnTriggerEnter(Collider& other) {
    // pickUpActivity keeps a car that touches the man too early from boarding him, and _gotInCar
    // keeps a second touch from reporting him twice. Both also shut this out during the walk away
    // at the drop-off.
    if (other.Owner().Tag() != "Car" || !pickUpActivity || _gotInCar) return;
    // Set before the car is looked up, so the walk ends even if the collider has no GameUnit above
    // it.
    _gotInCar = true;
    auto car = other.Owner().GetInParent<GameUnit>(Inactive::Include);
    if (!car) return;
    if (auto* follower = car->GetAbility<PathFollowerAbility>()) follower->PassengerBoardingComplete();
}

void ManControl::DoWaving(bool play) {
    if (animator) animator->SetBool("isWaving", play);
}

void ManControl::WalkTowardsTheCar() {
    // This only gives permission; WalkToCar does the moving from its next pass on. On a
    // playable-ads level the man stays in place, so the walking animation is left off.
    permitWalking = true;
    if (animator && !PlayableAdsLevel()) animator->SetBool("isWalking", true);
}

void ManControl::ResetAllAnimations() {
    if (!animator) return;
    animator->SetBool("isWalking", false);
    animator->SetBool("isWaving", false);
}

// HandlePickUp calls this when the common passenger has boarded. With an offer to show, the popup
// takes over; otherwise the car's current point is told to send the investor in, which ends in
// WalkTowardsTheCar.
void ManControl::PermitCarRunningAgain() {
    if (!_investorConfig || !pickUpActivity) return;
    if (_investorConfig->IsShowRewardOnStart) {
        if (auto popup = BusinessmanPopup::Instance()) {
            popup->Show();
            return;
        }
        Log::Error("[ManControl] An investor's offer has no popup to open; the investor gets in without it.");
    }
    // Without an offer to make, the investor simply follows the common passenger in.
    if (!_car) return;
    auto* follower = _car->GetAbility<PathFollowerAbility>();
    if (follower && follower->PickUpPointActivity) follower->PickUpPointActivity->OnPickUpBusinessman();
}

void ManControl::InitializeInCar(GameUnit& car) {
    Owner().SetActive(false);
    _car = &car;
    // Either of these two flags keeps OnStart from starting the walk to the car.
    pickUpActivity = true;
    _gotInCar = true;
}

void ManControl::WalkTowardsDropOffPosition() {
    // The object has been hidden since boarding and must be active again before the routine below
    // starts, since a hidden object's routine stops at its next wait.
    Owner().SetActive(true);
    if (PlayableAdsLevel()) {
        if (DropOffPosition) Owner().SetPosition(DropOffPosition->Position());
        if (_car) Face(_car->Owner().Position());
    } else {
        // The starting place falls back step by step: the door point on the chosen side, then the
        // car's position, then the man's own.
        Vec3 door = _car ? _car->Owner().Position() : Owner().Position();
        if (_car)
            if (auto* view = _car->GetAbility<CarViewAbility>(); view && view->defaultCarPartControl) {
                auto& parts = *view->defaultCarPartControl;
                if (auto point = UseRightSideDoor ? parts.CarOutPointRight : parts.CarOutPointleft)
                    door = point->Position();
            }
        auto& random = Random();
        // Up to 1 unit of scatter on each ground axis, so riders leaving by the same door do not
        // all appear on one spot.
        const float r1 = random.Range(-1.f, 1.f), r2 = random.Range(-1.f, 1.f);
        Owner().SetPosition(door + Vec3(r1, yElevation, r2));
        if (animator) animator->SetBool("isWalking", true);
    }
    StartRoutine(WalkToDropOff());
}

Routine ManControl::WalkToDropOff() {
    if (animator) animator->SetSpeed(DropOffAnimatorSpeed);
    walkSpeed = DropOffWalkSpeed;
    auto& random = Random();
    // Drawn once per walk: the target keeps a fixed offset from the drop-off point instead of
    // jumping about each frame.
    const float dx = random.Range(-1.f, 1.f), dz = random.Range(-1.f, 1.f);
    const Vec3 offset(dx, yElevation, dz);
    if (PlayableAdsLevel()) {
        co_await Seconds(PlayableAdsDelay);
    } else {
        while (!PlayerDropped) {
            // Without a drop-off point the man counts as arrived where he stands, so the thanks
            // and the payment still follow.
            if (!DropOffPosition) {
                PlayerDropped = true;
                break;
            }
            Vec3 target = DropOffPosition->Position() + offset;
            Face(target);
            if (StepToward(target, DropOffWalkSpeed * FrameTime::Delta())) {
                PlayerDropped = true;
                break;
            }
            co_await NextFrame();
        }
    }
    if (_car) Face(_car->Owner().Position());
    if (animator) {
        animator->SetSpeed(1);
        animator->SetBool("isWalking", false);
    }
    if (_investorConfig) {
        auto popup = BusinessmanPopup::Instance();
        if (_investorConfig->IsEnableCounter && popup) popup->SetEnableCounter(false);
        if (_investorConfig->IsShowRewardOnFinish && popup) {
            // The popup may answer after the man is gone, so the callbacks hold a Ref and test it.
            Ref<ManControl> self = this;
            popup->ShowInvestorFinishRewardPanel(
                [self] {
                    if (self) self->EnableAppreciationPanel(true);
                },
                [self] {
                    if (self) self->EnableAppreciationPanel(false);
                });
            // The popup's answer now leads to the thanks; going on would count and pay the same
            // delivery twice.
            co_return;
        }
    }
    // A common passenger followed by an investor stops here, so his delivery is neither counted
    // nor paid by himself; the investor's own call does that.
    if (!NeedWaitBusinessMan) EnableAppreciationPanel(_investorConfig != nullptr);
}

void ManControl::PopPanel(SceneObject& panel) {
    auto level = LevelManager::Instance();
    // A negative x scale mirrors the panel: (-1.5, 1.5, 1.5) on a level that drives on the right.
    const float sideScale = level && level->driveSide == DriveSide::Right ? -PanelScale : PanelScale;
    Ref<SceneObject> shown = &panel;
    // Scaled to nothing before it is switched on below, so the panel does not flash at its old
    // size. Older tweens are killed next, or they would fight the new one over the scale.
    panel.SetLocalScale(0);
    Tweens::Kill(panel);
    // Half a second in, one second held and half a second out: the panel switches itself off after
    // 2 seconds.
    Tweens::Scale(panel, Vec3(sideScale, PanelScale, PanelScale), PanelPopSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete([shown] {
            if (!shown) return;
            Tweens::Scale(*shown, 0, PanelShrinkSeconds)
                .SetDelay(PanelHoldSeconds)
                .SetEase(Ease::InBack)
                .OnComplete([shown] {
                    if (shown) shown->SetActive(false);
                });
        });
    panel.SetActive(true);
}

void ManControl::EnableAppreciationPanel(bool isBusinessman) {
    if (Quorrel::Cheats::CheatManagerOld::HidesGameplayHud()) return;
    if (!_keysManager) FetchMissingServices();
    auto canvas = GameCanvasControl::Instance();
    auto level = LevelManager::Instance();
    auto gameData = GameData::Instance();
    // The checks stand ahead of the work, so a missing piece returns before anything is counted,
    // shown or paid.
    if (!canvas || !level || !gameData) {
        Log::Error(
            "[ManControl] EnableAppreciationPanel failed due to missing singletons/services. canvas={} levelManager={} "
            "gameData={} keysManager={}",
            TrueFalse(canvas), TrueFalse(level), TrueFalse(gameData), TrueFalse(_keysManager));
        return;
    }
    if (!appreciationPanel || !appreciationText) {
        Log::Error(
            "[ManControl] EnableAppreciationPanel failed due to missing UI refs. appreciationPanel={} "
            "appreciationText={}",
            TrueFalse(appreciationPanel), TrueFalse(appreciationText));
        return;
    }
    if (!_car) {
        Log::Error("[ManControl] EnableAppreciationPanel failed: Car is null.");
        return;
    }
    if (!MoneyParticle) {
        Log::Error("[ManControl] EnableAppreciationPanel failed: the MoneyParticle template is missing.");
        return;
    }

    canvas->DetermineLevelOver();
    // The keys manager is the one service this can do without: progress is skipped, but the thanks
    // and the fare still follow.
    if (_keysManager)
        _keysManager->AdvanceProgressAfterDropoff(level->currentLevelNumber);
    else
        Log::Warning(
            "[ManControl] IKeysManager is missing; skipping AdvanceProgressAfterDropoff but continuing appreciation "
            "flow.");
    if (canvas->progressBar) canvas->progressBar->ColorBar(false);

    // Just one axis is replaced, the height in custom mode and the side offset otherwise; the
    // others keep the template's values.
    Vec3 place = appreciationPanel->LocalPosition();
    if (useCustomAppreciationPosition)
        place.y = customAppreciationYPosition;
    else
        place.x = PanelSideX;
    appreciationPanel->SetLocalPosition(place);
    appreciationText->SetText(gameData->GiveAppreciationString());
    PopPanel(*appreciationPanel);

    SceneObject& money = Instantiate(MoneyParticle, {.position = Owner().Position() + Vec3(0, MoneyHeight, 0)});
    if (Ref<ParticleBehaviour> stream = money.Get<ParticleBehaviour>()) stream->Car = _car;
    money.Destroy(MoneySeconds);
    if (auto* follower = _car->GetAbility<PathFollowerAbility>()) follower->GiveMoney(isBusinessman, DropOffPosition);
}

// Placed and popped like the thanks, but custom mode uses the fixed HatePanelHeight, and nothing
// is counted or paid.
void ManControl::EnableHatePanel() {
    if (Quorrel::Cheats::CheatManagerOld::HidesGameplayHud()) return;
    if (!hatePanel) return;
    Vec3 place = hatePanel->LocalPosition();
    if (useCustomAppreciationPosition)
        place.y = HatePanelHeight;
    else
        place.x = PanelSideX;
    hatePanel->SetLocalPosition(place);
    PopPanel(*hatePanel);
}
