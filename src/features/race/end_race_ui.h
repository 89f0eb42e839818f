#pragma once

#include <string>
#include <vector>

#include "common/events/composite_disposable.h"
#include "engine/core/color.h"
#include "features/race/race_ui_base.h"

class Button;
class CarDisplayPanelControl;
class ICharacterSkinsManager;
class Label;
class Prize;
class SceneObject;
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

/// The race's results: ranks the five racers, pays the player's place, clears the race and shows the player's
/// ribbon. First place wins the prize, second 500 cash, third 250; fourth and fifth win nothing.
class EndRaceUI final : public RaceUiBase {
public:
    static constexpr int CoinPrize = 1000, SecondPrize = 500, ThirdPrize = 250;

    Ref<Button> continueButton;
    Ref<SceneObject> rewardDisplay, cashPlate, cashRewardImage, winDescription, failDescription;
    Ref<Label> cashAmount;
    /// A ribbon is drawn as a colour and a word.
    struct RibbonLook {
        Color color;
        std::string text;
    };
    Ref<UiImage> targetRibbon;
    Ref<Label> targetRibbonText;
    /// By place index; at least five.
    std::vector<RibbonLook> playerPlaceRibbons;
    Ref<SceneObject> featuredTarget;
    Ref<SceneObject> _spawnedFeatureObject;
    Ref<CarDisplayPanelControl> carDisplayPanelControl;
    const Velmora::Currency::CurrencyConfig* currencyConfig = nullptr;
    ClickAction onContinue;
    /// Never raised.
    ClickAction onAward;

    void Inject(Injector& inject) override;
    void OnDestroy() override;
    void OnOpen() override;
    void OnClose() override;
    void OnContinueClick();
    void HandleFirstPlace(int index, const Prize& prize);
    void HandleSecondPlace(int index);
    void HandleThirdPlace(int index);
    void RewardCash(int amount);
    /// The player's place shown by the last opening, 1 to 5; 0 before.
    int ShownPlace() const { return _shownPlace; }

private:
    void SetRibbon(int index);
    void PayCash(int index, int amount);

    Analytics::IGameAnalytics* _analytics = nullptr;
    Velmora::Currency::IWalletManager* _walletManager = nullptr;
    ICharacterSkinsManager* _characterSkinsManager = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _backButtonDisposable, _buttons;
    int _shownPlace = 0;
};
