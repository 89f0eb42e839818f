#pragma once

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Button;
class CashDisplay;
class IHapticFeedbackManager;
class UiImage;
namespace Analytics {
class IGameAnalytics;
}
namespace Game::BackButton {
class IBackButtonManager;
}
namespace Velmora::Currency {
class CurrencyConfig;
class IWalletManager;
}  // namespace Velmora::Currency

namespace Velmora::Vip {

/// The VIP's daily gift: a card that pops in over a dimmed screen and pays 250 cash, in a burst of bills that fly to
/// the counter, when the player collects it. The VIP canvas shows it by activating its object.
class VIPGiftPanelControl final : public Component {
public:
    static constexpr int GiftCash = 250;
    /// The card's size when it is fully in.
    static constexpr float CardScale = 0.909f;
    /// How long the paid card stays before it goes.
    static constexpr float CloseDelay = 1.5f;
    /// The dimmer's alpha while the panel shows.
    static constexpr float ImageAlpha = 0.76f;

    void Inject(Injector& inject) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Pays the gift once, then closes the panel.
    void OnCollectButtonPressed();
    bool IsCollected() const { return collected; }

    const Currency::CurrencyConfig* cashCurrency = nullptr;
    /// The card that scales in and out.
    Ref<SceneObject> Panel;
    Ref<Button> CollectButton;
    /// Where the bills land.
    Ref<SceneObject> cashImage;
    Template CoinTemplate;
    Ref<SceneObject> CashShine;
    Ref<CashDisplay> cashDisplay;

private:
    void OnBackButton();
    void SpawnCoins();
    void Close();
    UiImage* Dimmer() const;

    Currency::IWalletManager* _walletManager = nullptr;
    Analytics::IGameAnalytics* _gameAnalytics = nullptr;
    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    DisposableActions::CompositeDisposable _backButton;
    /// The gift is paid and the panel is on its way out.
    bool collected = false;
};

}  // namespace Velmora::Vip
