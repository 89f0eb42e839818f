/*
 * Sets up a bonus crossing from the level data the loader has selected, follows it through the
 * driver's events and pays for it at the end. OnStart builds the heads-up display first, then the
 * crossing, then starts the driver and places the camera, because each step uses what the one
 * before produced. From there the driver steers the flow: a switch to another car glides the
 * camera on, and a switch without success ends the crossing. Completion writes the progress, pays
 * the cash, opens the result screen and has the loader draw the next looped crossing.
 */
#include "gameplay/turn_left/turn_left_level_manager.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "collection/merge/inventory_manager_extension.h"
#include "common/events/observable_extensions.h"
#include "common/factory/object_creator.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "features/achievements/gameplay_session_manager.h"
#include "features/vip/vip_manager.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "gameplay/level/city_of_level.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_progress_interfaces.h"
#include "gameplay/people/game_data.h"
#include "gameplay/turn_left/car_control_condition.h"
#include "gameplay/turn_left/turn_left_driver.h"
#include "gameplay/turn_left/turn_left_level_data.h"
#include "gameplay/turn_left/turn_left_loader.h"
#include "gameplay/turn_left/turn_left_progress_manager.h"
#include "gameplay/turn_left/turn_left_segment.h"
#include "monetization/analytics/game_analytics_interfaces.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/wallet_manager.h"

using namespace Velmora::DisposableActions;

// The reward grows by 100 with each earlier win, VIP doubles it, and the bonus multiplier is
// applied before rounding down. With two wins before, VIP and a multiplier of 1.5 it is 2 * 3 *
// 100 * 1.5 = 900. A first win without VIP at 1.125 gives 112.5, paid as 112.
int TurnLeftLevelManager::RewardFor(int completedBefore, bool vip, float bonusMultiplier) {
    return int(std::floor(float(vip ? 2 : 1) * float(completedBefore + 1) * 100.f * bonusMultiplier));
}

// The optional services may stay null, so each use of them below is guarded or has a fallback.
void TurnLeftLevelManager::Inject(Injector& inject) {
    inject(_walletManager, _turnLeftProgressManager, _levelProgressManager);
    inject.Optional(_vipManager);
    inject.Optional(_objectCreator);
    inject.Optional(_gameAnalytics);
    inject.Optional(_inventoryManager);
    inject.Optional(_gameplaySessionManager);
}

void TurnLeftLevelManager::OnCreate() {
    _instance = this;
}

// The listeners capture `this`, so they are dropped before the component goes. The shared instance
// is cleared only if it still points here, which leaves a manager created in the meantime
// registered.
void TurnLeftLevelManager::OnDestroy() {
    _disposable.Dispose();
    if (_instance.Get() == this) _instance = nullptr;
}

void TurnLeftLevelManager::OnStart() {
    if (_canvasesPrefab) {
        SceneObject& hud = Instantiate(_canvasesPrefab);
        _canvas = hud.GetInChildren<GameCanvasControl>(Inactive::Include);
    }
    // Made after the heads-up display, since it takes the canvas; the same condition object is
    // later shared with the driver and reset by Resurrect.
    _carControlCondition = std::make_shared<CarControlCondition>(_canvas);

    Ref<TurnLeftLoader> loader = TurnLeftLoader::Instance();
    const TurnLeftLevelData* data = loader ? loader->SelectedTurnLeftLevelData() : nullptr;
    // Without a layout nothing further is set up: the driver gets no segment and the gameplay
    // session is not entered.
    if (!data || !data->turnLeftSegment) {
        Log::Error("[TurnLeftLevelManager] No turn-left level is selected: the crossing cannot be built");
        return;
    }
    // Either way the crossing becomes a child of this manager's object.
    SceneObject& crossing = _objectCreator
                                ? _objectCreator->Instantiate(data->turnLeftSegment, Ref<SceneObject>(&Owner()))
                                : Instantiate(data->turnLeftSegment, Owner());
    _turnLeftSegment = crossing.GetInChildren<TurnLeftSegment>(Inactive::Include);
    if (!_turnLeftSegment) {
        Log::Error("[TurnLeftLevelManager] The crossing {} has no segment", data->turnLeftSegment.Name());
        return;
    }
    // The crossing stands in the city of the level it comes between.
    const Location city = GameLoader::Instance()
                              ? GameLoader::DetermineCity()
                              : CityOfLevel(_levelProgressManager ? _levelProgressManager->CurrentLevel() : 1);
    // Must come before the driver and the camera are set up: it fills the queue of cars the
    // segment hands out and works out FirstCarShift.
    _turnLeftSegment->Init(data->CarsCountPercent, city);

    if (_turnLeftDriver) {
        _turnLeftDriver->Init(_turnLeftSegment, _carControlCondition);
        AddTo(AddListener(_turnLeftDriver->CarSwitched, [this](const bool& success) { OnCarSwitched(success); }),
              _disposable);
        AddTo(AddListener(_turnLeftDriver->CarFinished, [this] { OnCarFinished(); }), _disposable);
        AddTo(AddListener(_turnLeftDriver->AnyCarHit, [this] { OnAnyCarHit(); }), _disposable);
    }

    if (_camera) {
        // The stored position is meant for the layout's first pair, which may not take part this
        // time. The shift moves the camera along: if the first route starts at x = 0 and the first
        // chosen one at x = 6, the camera stands 6 further on x.
        _camera->Owner().SetPosition(data->cameraSettings.Position + _turnLeftSegment->FirstCarShift);
        _camera->Owner().SetEulerAngles(data->cameraSettings.EulerRotation);
    }

    if (_canvas) {
        _canvas->IsCityProgressPanelVisible = false;
        _canvas->IsPassengerProgressPanelVisible = false;
        // A new city is revealed on its first level, not on a crossing played on the way there.
        GameData& game = *GameData::Instance();
        // The flag is lowered only while the canvas initializes and then put back, so the next
        // normal level still finds it set.
        const bool newCity = std::exchange(game.NewCityUnlocked, false);
        _canvas->Initialize(0);
        game.NewCityUnlocked = newCity;
        // Written after Initialize, so these texts replace whatever it put there.
        if (_canvas->InstructionText) _canvas->InstructionText->SetText(instructionText);
        if (_canvas->LocationNameText) _canvas->LocationNameText->SetText(levelTitle);
    }
    if (_gameplaySessionManager) _gameplaySessionManager->EnterLevel();
    if (_ground) _ground->SetActive(true);
}

// Reads "0/0" until the crossing is built.
std::string TurnLeftLevelManager::GetProgress() const {
    return fmt::format("{}/{}", _finishedCarsCount, _turnLeftSegment ? _turnLeftSegment->TotalCarsAmount : 0);
}

void TurnLeftLevelManager::OnCarSwitched(bool success) {
    if (success)
        MoveCamera();
    else
        CompleteLevel();
}

// Each call uses up one offset, in the order the segment stored them. There is one step fewer than
// there are cars, so three cars give two glides; past the last offset the camera stays where it
// is.
void TurnLeftLevelManager::MoveCamera() {
    if (!_camera || !_turnLeftSegment) return;
    const auto& offsets = _turnLeftSegment->CameraOffsets;
    if (_cameraOffsetIndex < 0 || _cameraOffsetIndex >= int(offsets.size())) return;
    SceneObject& eye = _camera->Owner();
    Tweens::Move(eye, eye.Position() + offsets[std::size_t(_cameraOffsetIndex)], cameraGlideSeconds)
        .SetEase(Ease::InOutSine);
    _cameraOffsetIndex++;
}

void TurnLeftLevelManager::CompleteLevel() {
    // The reward and the progress must count once per crossing, however often the driver reports
    // the end.
    if (_completed) return;
    _completed = true;
    const int level = _levelProgressManager->CurrentLevel();
    // Stores the level before the current one, which is the key of a designed crossing. If level 5
    // is up next, 4 is stored, and the loader's CanLaunch(5) then refuses to offer the same
    // crossing again.
    _turnLeftProgressManager->SetCompletedTurnLeftLevel(level - 1);
    // Read before the counter goes up, because RewardFor expects the number of earlier wins: the
    // first crossing pays for 0, not for 1.
    const int completedBefore = _turnLeftProgressManager->CompletedTurnLeftLevelNum();
    _turnLeftProgressManager->SetCompletedTurnLeftLevelNum(completedBefore + 1);

    const bool vip = _vipManager && _vipManager->IsVipActive();
    // A multiplier of 1 leaves the reward unchanged when there is no inventory.
    const float multiplier =
        _inventoryManager ? InventoryManagerExtension::GetBonusCashMultiplier(*_inventoryManager) : 1.f;
    const int amount = RewardFor(completedBefore, vip, multiplier);
    if (currencyConfig)
        _walletManager->IncreaseCurrencyAmount(
            *currencyConfig, amount, std::make_shared<Velmora::Analytics::Placement>("turn_left", "complete_level"));
    if (_gameAnalytics) _gameAnalytics->SoftCurrency("level_win", "turn_left_level", amount);

    // A press still held when the last car gets through is forgotten here.
    if (_canvas) _canvas->pointerDown = false;
    if (Ref<GameOverCanvasControl> result = GameOverCanvasControl::Instance()) {
        // Handed over before Initialize, so the screen has the amount when it sets itself up.
        result->cashEarnedInThisLevel = amount;
        result->Initialize(false, false);
    }
    // Runs for designed and looped crossings alike, so a win of either kind restarts the count of
    // normal levels and draws a new looped crossing.
    if (Ref<TurnLeftLoader> loader = TurnLeftLoader::Instance()) loader->ResetCompletedLevelsCount();
}

void TurnLeftLevelManager::OnCarFinished() {
    _finishedCarsCount++;
}

void TurnLeftLevelManager::OnAnyCarHit() {
    // A wreck lands on the crossing's ground.
    if (_ground) _ground->SetActive(true);
}

// Undoes the crash in order: the ground is hidden, the accident is cleared from the condition
// shared with the driver, and only then does the driver resume. The count of finished cars is
// kept.
void TurnLeftLevelManager::Resurrect() {
    if (_ground) _ground->SetActive(false);
    if (_carControlCondition) _carControlCondition->ResetAccident();
    if (_turnLeftDriver) _turnLeftDriver->Resurrect();
}
