#include "gameplay/turn_left/turn_left_car_ability.h"

#include <algorithm>

#include "common/events/observable_extensions.h"
#include "engine/core/frame_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene_object.h"
#include "flow/level/game_canvas_control.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/car_config.h"
#include "gameplay/car/car_part_control.h"
#include "gameplay/car/car_view_ability.h"
#include "gameplay/car/collision_detector.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/feedback/target.h"
#include "gameplay/traffic/enemy_car_control.h"

using namespace Velmora::DisposableActions;

void TurnLeftCarAbility::OnActivated() {
    BaseCarAbility::OnActivated();
    if (auto* collision = GetAbility<CarCollisionAbility>()) {
        AddTo(AddListener(collision->TriggerEnterAction, [this](Collider* const& other) { OnTriggerEntered(other); }),
              _subscriptions);
        if (collision->collisionDetector)
            AddTo(AddListener(collision->collisionDetector->CollisionEnterAction,
                              [this](const Contact* const& contact) {
                                  if (contact && contact->other)
                                      if (Ref<EnemyCarControl> traffic = contact->other->Get<EnemyCarControl>())
                                          _collidedTrafficCar = traffic;
                              }),
                  _subscriptions);
    }
    if (auto* death = GetAbility<DeathAbility>()) {
        AddTo(AddListener(death->DeathAction,
                          [] {
                              if (Ref<GameCanvasControl> canvas = GameCanvasControl::Instance())
                                  canvas->ActivateInstructionText();
                          }),
              _subscriptions);
        AddTo(AddListener(death->ResurrectAction, [this] { OnResurrected(); }), _subscriptions);
    }
}

void TurnLeftCarAbility::OnDeactivated() {
    _subscriptions.Dispose();
    BaseCarAbility::OnDeactivated();
}

void TurnLeftCarAbility::Move(bool gas) {
    SetRearLights(false);
    IsGasInput = gas;
    const float step = FrameTime::Delta();
    const float minSpeed = _carConfig ? _carConfig->MinSpeed : 0, maxSpeed = _carConfig ? _carConfig->MaxSpeed : 0;
    if (gas) {
        speed = std::min(speed + (_carConfig ? _carConfig->MovementSpeed : 0) * step, maxSpeed);
    } else {
        // Unsent, crashed or revived: the car comes to a stand. The player's own car keeps rolling at the minimum
        // speed, but a waiting car that crept forward would drive into the traffic before the player chose the gap.
        speed = std::max(speed - (_carConfig ? _carConfig->BrakingSpeed : 0) * step, 0.f);
        if (speed > minSpeed) SetRearLights(true);
    }
    // Through the crossing, the car rolls out at half pace.
    if (WasFinished) speed = std::min(speed, maxSpeed * 0.5f);
    if (auto* mover = GetAbility<RigidbodyPathMoveAbility>()) mover->Move(speed);
    if (Ref<AudioManagerOld> sound = AudioManagerOld::Instance()) {
        if (gas && speed > minSpeed && !_selfCruiseArea)
            sound->OnCarSpeedUp();
        else
            sound->OnCarSpeedDown();
    }
}

void TurnLeftCarAbility::HitHandle(const HitData& hit) {
    if (WasFinished) return;
    BaseCarAbility::HitHandle(hit);
}

void TurnLeftCarAbility::SetActiveArrowObject(bool active) {
    if (activeArrowObject) activeArrowObject->SetActive(active);
}

void TurnLeftCarAbility::OnTriggerEntered(Collider* other) {
    if (!other || _selfCruiseArea || other->Owner().Tag() != "SelfCruiseArea") return;
    if (other->Owner().GetInstanceID() != _selfCruiseAreaId) return;
    _selfCruiseArea = true;
    WasFinished = true;
    // On its way out it no longer touches the traffic: it would leave wrecks on the lanes the next cars cross.
    if (Unit())
        for (const Ref<Collider>& box : Unit()->Owner().GetAllInChildren<Collider>())
            if (!box->IsTrigger()) box->SetEnabled(false);
    if (_target) _target->ShowEmoji(EmojiType::Positive);
    SelfCruiseAreaArrived.Invoke();
}

void TurnLeftCarAbility::OnResurrected() {
    // The traffic car it ran into goes back to its lane's care; whatever it hit, the car is sent again from where it
    // stands.
    if (_collidedTrafficCar) {
        _collidedTrafficCar->hitWithCar = false;
        _collidedTrafficCar->ResetCar();
        _collidedTrafficCar = nullptr;
    }
    WasFinished = false;
    _selfCruiseArea = false;
    speed = 0;
}

void TurnLeftCarAbility::SetRearLights(bool on) {
    if (auto* view = GetAbility<CarViewAbility>())
        if (auto model = view->CarView()) model->LightOn(on);
}
