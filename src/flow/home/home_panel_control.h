#pragma once

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "flow/home/picture.h"

class Button;
class Label;
class RectTransform;
class UiImage;
class ICharacterSkinsManager;
class IHapticFeedbackManager;
class ILevelProgressManager;
namespace Analytics {
class IGameAnalytics;
}
namespace Velmora::Vip {
class IVipManager;
}
namespace Velmora::Currency {
class CurrencyConfig;
class IWalletManager;
}  // namespace Velmora::Currency
namespace Game::BackButton {
class IBackButtonManager;
}

/// The home overlay over a level before its first tap: the garage, merge-board, free-pass and VIP buttons that slide in
/// from the edges, and how many of the cars the player owns. While it shows, the back key leaves the game.
class HomePanelControl : public Component {
public:
    static Ref<HomePanelControl> Instance() { return _instance; }

    void AppearAnimation();
    /// On the first tap of a level.
    void DisAppearAnimation();
    /// Refreshes the car count, the garage's indicator and lock, and the VIP badge.
    void ButtonState();
    void OpenGarage();
    /// Bound to the VIP badge: a player without the perks is offered the subscription; the active badge does nothing.
    void PressVip();
    void CheckDisplayGarageIndicator();
    void UpdateGarageButtonAvailable();
    bool IsGarageLocked() const;
    /// Over the cash, chest, percentage and race cars (`CharacterSkinsManager::AllCarsCount`).
    int GetNumberOfUnlockeCar() const;

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<RectTransform> GarageButtonRect, MergeButtonRect, freePassButtonRect, VIPButton;
    Ref<Label> VIPButtonText;
    Ref<UiImage> VIPButtonImage;
    Ref<SceneObject> VIPShine;
    Picture VipSpriteActive;
    const Velmora::Currency::CurrencyConfig* currencyConfig = nullptr;
    Ref<Button> _garageButton;
    Ref<SceneObject> _garageLockHover;
    Ref<Label> _carNumberText;
    Ref<SceneObject> garageIndicator;

private:
    static inline Ref<HomePanelControl> _instance;

    Analytics::IGameAnalytics* _gameAnalytics = nullptr;
    Velmora::Vip::IVipManager* _vipManager = nullptr;
    Velmora::Currency::IWalletManager* _walletManager = nullptr;
    ILevelProgressManager* _levelProgressManager = nullptr;
    ICharacterSkinsManager* _characterSkinsManager = nullptr;
    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _disposables, _backButtonDisposable;
    Tween _garageSlide, _indicatorPulse;
};
