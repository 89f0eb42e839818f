/*
 * Reacts to VIP starting and ending: it unlocks the VIP cars and shows the activation and gift
 * panels, or puts the player back in the starter car. Reports arrive through listeners added in
 * `OnStart`, while `OnEnable` checks whether the daily gift is due, so injection has to come
 * before both. The time the gift is counted from is kept by the VIP manager as a 64-bit number,
 * which `ToBinary` writes and `FromBinary` reads. One disposable holds subscriptions for the
 * component's life, another the back key while the activation panel is open.
 */
#include "features/vip/vip_canvas_control.h"

#include "collection/garage/garage_control.h"
#include "collection/skins/character_skins_manager.h"
#include "common/events/observable_extensions.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "features/vip/vip_gift_panel_control.h"
#include "features/vip/vip_manager.h"
#include "flow/home/home_panel_control.h"
#include "flow/ui/back_button_manager.h"
#include "framework/units/game_unit.h"
#include "framework/units/unit_filter.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/car/main_car_setter_ability.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/people/game_data.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "monetization/analytics/game_analytics_interfaces.h"

using namespace Velmora::DisposableActions;
using Velmora::UnitsExtensions::GameUnit;

namespace Velmora::Vip {
namespace {

// The 64-bit form of a date: its kind in the two top bits, its ticks below them.
constexpr std::uint64_t LocalMark = 0x8000'0000'0000'0000;
constexpr std::uint64_t UtcMark = 0x4000'0000'0000'0000;
constexpr std::uint64_t TicksBits = 0x3FFF'FFFF'FFFF'FFFF;
// One more than `TicksBits`, so adding it to a small negative count gives a value that fits below
// the kind bits.
constexpr std::int64_t TicksCeiling = 0x4000'0000'0000'0000;

constexpr float CardScale = 1;

}  // namespace

std::int64_t VipCanvasControl::ToBinary(const DateTime& local) {
    std::int64_t ticks = local.Ticks() - Clock::Device().LocalOffset().Ticks();
    // A local date just after year 1 can fall before it in universal time; it wraps round, as the reader expects.
    if (ticks < 0) ticks += TicksCeiling;
    // Universal time is stored: at an offset of two hours, 12:00 local is written as 10:00 and
    // `FromBinary` adds the two hours back. The mark is always set, so the result is never 0,
    // which `CalculateTimeSpan` takes as not yet saved.
    return std::int64_t(std::uint64_t(ticks) | LocalMark);
}

DateTime VipCanvasControl::FromBinary(std::int64_t value) {
    const auto bits = std::uint64_t(value);
    auto ticks = std::int64_t(bits & TicksBits);
    if (bits & LocalMark) {
        if (ticks > TicksCeiling - TimeSpan::TicksPerDay) ticks -= TicksCeiling;
        if (ticks < 0 || ticks > DateTime::MaxValue().Ticks())
            throw OutOfRangeException(fmt::format("{} is no date", value));
        // Past either end of the calendar this throws too.
        return (DateTime(ticks, DateTimeKind::Utc) + Clock::Device().LocalOffset()).WithKind(DateTimeKind::Local);
    }
    // The mask has already made the count non-negative, so only the upper end needs checking.
    if (ticks > DateTime::MaxValue().Ticks()) throw OutOfRangeException(fmt::format("{} is no date", value));
    return DateTime(ticks, bits & UtcMark ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

void VipCanvasControl::Inject(Injector& inject) {
    inject(_vipManager, _characterSkinsManager, _gameAnalytics, _adFreeMode, _backButtonManager);
    // May stay null, which `Haptic` checks.
    inject.Optional(_hapticFeedbackManager);
}

void VipCanvasControl::OnCreate() {
    _instance = this;
    _carSetters =
        Velmora::UnitFilter::UnitFilter<>::NewFilter<GameUnit>().With<Gameplay::Player::MainCarSetterAbility>().Build(
            &_disposables);
}

void VipCanvasControl::OnEnable() {
    CheckDailyGift();
}

void VipCanvasControl::OnStart() {
    AddTo(AddListener(_vipManager->VipChangeActiveAction(), [this](bool active) { VipChangeActiveHandle(active); }),
          _disposables);
    AddTo(AddListener(_adFreeMode->ActiveChangedAction(), [this](bool active) { HandleAdFreeModeChanged(active); }),
          _disposables);
    // A mode that ended before the listener was added sends no report to it, so the car is checked
    // once here.
    if (_adFreeMode->WasEverActive()) ResetVipCarIfInactive();
}

void VipCanvasControl::OnDisable() {
    _activateBackButton.Dispose();
}

void VipCanvasControl::OnDestroy() {
    _activateBackButton.Dispose();
    _disposables.Dispose();
    // Another instance may have registered itself since, and must not be cleared by this one.
    if (_instance.Get() == this) _instance = nullptr;
}

void VipCanvasControl::VipChangeActiveHandle(bool active) {
    if (active)
        GiveVIPAccess();
    else
        TakeAwayVIPAccess();
}

void VipCanvasControl::HandleAdFreeModeChanged(bool active) {
    if (!active) ResetVipCarIfInactive();
}

void VipCanvasControl::ResetVipCarIfInactive() {
    // The end of the ad-free mode alone does not cost the player the VIP car while VIP itself is
    // active.
    if (_vipManager->IsVipActive()) return;
    if (_characterSkinsManager->GetSelected().first == CharacterSkinsManager::VIPChar) SelectStarterCar();
}

void VipCanvasControl::GiveVIPAccess() {
    if (auto sound = AudioManagerOld::Instance()) sound->PlayCarUnlockSound(0.5f);
    Haptic();
    _vipManager->SetIndicatorVIP(true);
    for (int id = 0; id < VipCars; id++) {
        _characterSkinsManager->Unlock(CharacterSkinsManager::VIPChar, id);
        _gameAnalytics->SkinUnlock(GarageControl::SkinName(CharacterSkinsManager::VIPChar, id),
                                   std::string(VipCarsUnlockType), 0);
    }
    if (auto garage = GarageControl::Instance()) garage->Hide();
    if (VIPActivatePanel) {
        VIPActivatePanel->SetActive(true);
        if (showcase) showcase->SetActive(true);
        if (activateCard) {
            // A closing animation still running would hide the panel when it completes.
            Tweens::Kill(*activateCard);
            activateCard->SetLocalScale(0);
            Tweens::Scale(*activateCard, CardScale, 0.25f).SetEase(Ease::OutBack).SetUnscaled();
        }
        // Dropping the former listener first keeps a repeated activation from leaving two on the
        // back key.
        _activateBackButton.Dispose();
        AddTo(AddListener(*_backButtonManager, [this] { CloseActivatePanel(); }), _activateBackButton);
    }
    CallAfter(GiftPanelDelay, [this] { ActivateVIPGiftPanel(); });
    // The daily gift is counted from the activation, as the gift panel opens for it anyway after
    // the delay.
    SaveCurrentTime();
    RefreshHome();
}

void VipCanvasControl::TakeAwayVIPAccess() {
    Haptic();
    if (_characterSkinsManager->GetSelected().first == CharacterSkinsManager::VIPChar) SelectStarterCar();
    RefreshHome();
}

void VipCanvasControl::CloseActivatePanel() {
    _activateBackButton.Dispose();
    // The panel stays active while its card shrinks, so a second call in that time restarts the
    // shrinking from the current scale.
    if (!VIPActivatePanel || !VIPActivatePanel->ActiveSelf()) return;
    Ref<VipCanvasControl> self = this;
    auto hide = [self] {
        if (!self) return;
        if (self->showcase) self->showcase->SetActive(false);
        if (self->VIPActivatePanel) self->VIPActivatePanel->SetActive(false);
    };
    // Without a card there is nothing to animate and the panel is hidden at once; otherwise `hide`
    // waits for the tween and checks that the component still exists.
    if (!activateCard) return hide();
    Tweens::Kill(*activateCard);
    Tweens::Scale(*activateCard, 0, 0.25f).SetEase(Ease::InBack).SetUnscaled().OnComplete(hide);
}

void VipCanvasControl::CheckDailyGift() {
    Ref<GameData> run = GameData::Instance();
    if (!run || run->VIPChecked || !_vipManager->IsVipActive()) return;
    // Set before the time is compared, so the check is made once per `GameData`, even when no gift
    // is due yet.
    run->VIPChecked = true;
    if (CalculateTimeSpan() >= GiftHours) {
        ActivateVIPGiftPanel();
        SaveCurrentTime();
    }
}

// Gives the hours since the saved time. When nothing is saved yet, it saves the present moment and
// reads it back, so the result is about 0 and the waiting period starts now.
double VipCanvasControl::CalculateTimeSpan() {
    std::int64_t stored = 0;
    // A value that is no date counts from the calendar's start: the gift is due, and its time is written afresh.
    DateTime last;
    try {
        stored = _vipManager->VipGiftLastTimeBinary();
        if (stored == 0) {
            SaveCurrentTime();
            stored = _vipManager->VipGiftLastTimeBinary();
        }
        last = FromBinary(stored);
    } catch (const std::exception& error) {
        Log::Error("Custom convert Exception{0} with VipGiftLastTimeBinary {1}", error.what(), stored);
    }
    return (Clock::Now() - last).TotalHours();
}

void VipCanvasControl::ActivateVIPGiftPanel() {
    Haptic();
    if (VIPGiftPanel) VIPGiftPanel->Owner().SetActive(true);
}

void VipCanvasControl::SaveCurrentTime() {
    _vipManager->SetVipGiftLastTimeBinary(ToBinary(Clock::Now()));
}

void VipCanvasControl::Haptic() {
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
}

void VipCanvasControl::SelectStarterCar() {
    // The selection is changed first and stands even when one of the returns below leaves the car
    // in the scene as it is.
    _characterSkinsManager->SetSelected(CharacterSkinsManager::CashChar, 0);
    // The bonus crossing's cars are its own.
    if (auto loader = GameLoader::Instance(); loader && loader->IsTurnLeft()) return;
    // The filter exists only after `OnCreate` and may match no car.
    GameUnit* car = _carSetters ? _carSetters->First() : nullptr;
    if (!car) return;
    if (auto* setter = car->GetAbility<Gameplay::Player::MainCarSetterAbility>()) setter->ChangeCar();
}

void VipCanvasControl::RefreshHome() {
    if (auto home = HomePanelControl::Instance()) home->ButtonState();
}

}  // namespace Velmora::Vip
