#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Button;
class DateTime;
class ICharacterSkinsManager;
class IHapticFeedbackManager;
namespace Analytics {
class IGameAnalytics;
}
namespace Game::BackButton {
class IBackButtonManager;
}
namespace Velmora::Ads {
class IAdFreeMode;
}
namespace Velmora::UnitFilter {
template <class TUnit>
class UnitFilter;
}
namespace Velmora::UnitsExtensions {
class GameUnit;
}

namespace Velmora::Vip {

class IVipManager;
class VIPGiftPanelControl;

/// What the game scene does about the VIP perks: it welcomes a new VIP with the three VIP cars, a showcase panel and
/// a gift, takes a VIP car away from a player who is no longer one, and hands out the gift once a day.
class VipCanvasControl final : public Component {
public:
    static Ref<VipCanvasControl> Instance() { return _instance; }

    /// How the VIP cars' unlock is reported, here and by the garage's VIP page.
    static constexpr std::string_view VipCarsUnlockType = "vip_access";
    static constexpr int VipCars = 3;
    /// Hours from one daily gift to the next.
    static constexpr double GiftHours = 18;
    /// After a grant, the gift follows the welcome by this much.
    static constexpr float GiftPanelDelay = 1.4f;

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void GiveVIPAccess();
    void TakeAwayVIPAccess();
    void VipChangeActiveHandle(bool active);
    void ResetVipCarIfInactive();
    void HandleAdFreeModeChanged(bool active);
    /// Hours since the last gift, on the device's local clock; a first call starts the count.
    double CalculateTimeSpan();
    void ActivateVIPGiftPanel();
    void SaveCurrentTime();
    /// The once-a-run check for the daily gift.
    void CheckDailyGift();
    void CloseActivatePanel();

    /// The welcome of a new VIP, with its showcase of a VIP car and its police escort.
    Ref<SceneObject> VIPActivatePanel;
    /// The card inside it, which pops in.
    Ref<SceneObject> activateCard;
    /// Shown with the welcome only, so that the showcase turns and flashes only while it is seen.
    Ref<SceneObject> showcase;
    Ref<Button> activateContinueButton;
    Ref<VIPGiftPanelControl> VIPGiftPanel;

    /// A local date as the save keeps it: its universal ticks, marked as local, so that it reads back in the zone
    /// of the device that reads it. Throws `OutOfRangeException` for a value that is no date.
    static std::int64_t ToBinary(const DateTime& local);
    static DateTime FromBinary(std::int64_t value);

private:
    void Haptic();
    void SelectStarterCar();
    void RefreshHome();

    static inline Ref<VipCanvasControl> _instance;

    IVipManager* _vipManager = nullptr;
    ICharacterSkinsManager* _characterSkinsManager = nullptr;
    Analytics::IGameAnalytics* _gameAnalytics = nullptr;
    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    Ads::IAdFreeMode* _adFreeMode = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    std::shared_ptr<UnitFilter::UnitFilter<UnitsExtensions::GameUnit>> _carSetters;
    DisposableActions::CompositeDisposable _disposables, _activateBackButton;
};

}  // namespace Velmora::Vip
