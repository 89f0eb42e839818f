#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/events/composite_disposable.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "framework/units/game_unit.h"

class Button;
class CarDisplayPanelControl;
class CashDisplay;
class IGarageManager;
class ICharacterSkinsManager;
class IHapticFeedbackManager;
class Label;
class RandomUnlockButtonControl;
class RectTransform;
class RewardedVideoButtonControl;
class SubGarageControl;
class UiImage;
struct CarInfo;
namespace Velmora::Currency {
class CurrencyConfig;
class IWalletManager;
}  // namespace Velmora::Currency
namespace Velmora::Vip {
class IVipManager;
}
namespace Velmora::UnitFilter {
template <class TUnit>
class UnitFilter;
}
namespace Game::BackButton {
class IBackButtonManager;
}

/// The garage: a row of pages that the finger swipes, one for each way of winning cars, on which the player picks the
/// car to drive, buys a random cash car and watches an ad for cash. The home overlay opens it.
class GarageControl : public Component {
public:
    static Ref<GarageControl> Instance() { return _instance; }
    /// How analytics names a skin: "cashchar_7".
    static std::string SkinName(const std::string& group, int id);

    void Show();
    /// Closes the screen without touching the home overlay.
    void Hide();
    /// A cash car is still to win and the cash covers a locked car's price on some cash page.
    bool IsReadyBuyRandomCar() const;
    /// Dresses the player's car in the selection, except on a bonus crossing.
    void ChangeCar();
    /// After the random-unlock button took the price: the roulette of the current cash page.
    void unlockRandomColor();
    /// After a rewarded ad: 100 cash flying to the counter.
    void Give100COins();
    /// The arrows: one page on, clamped.
    void ChangeSubPanelByButton(int direction);
    bool IsVipSkinApplied() const;
    bool IsRaceModeSkinApplied() const;
    void GotoUnlockSubgarage(bool) {}
    /// The page a swipe ends on: one on for a quick swipe, else the page nearest the scroll position.
    int GetCurrentSubPanelNumber(bool smallSwipe, int direction) const;
    /// Moves and scales the parts for screens at least 1.8 times as tall as wide.
    void LongDeviceSupport();
    void GotoDirectCurrentSeletedPanel(int panel);
    int GetSelectedCharPanelIndex();
    /// Moves to the cash page that holds this car, wherever the garage opened, and redraws the buttons: a tutorial
    /// has just given the car and points at it there.
    void ShowCashCarPage(int id);
    /// Redraws the buttons of every page.
    void represetAllTheButtons();
    void RefreshCashDisplays();
    /// The controls come back after the roulette.
    void EndOfCharacterUlock();
    void OnBackButtonPressed();

    int SelectedSubPanel() const { return _selectedSubPanel; }
    void SetSelectedSubPanel(int panel);
    /// 0 shows the first page, 1 the last.
    float ScrollPosition() const { return _scrollPosition; }
    void SetScrollPosition(float position);
    bool IsOpen() const { return GarageOpen; }

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    std::vector<Ref<SubGarageControl>> SubPanels;
    /// Appended as the last page when the garage is created.
    Ref<SubGarageControl> raceModePanel;
    bool dragging = false, startComplete = false, disableScrolling = false, FirstMoveDone = false, GarageOpen = false;
    /// Whether a drag moves the pages; off during the roulette.
    bool horizontalScrolling = true;

    /// The part that shows and hides.
    Ref<SceneObject> panel;
    /// The pages' viewport and the strip of pages inside it.
    Ref<RectTransform> scrollView, scrollContent;
    float pageWidth = 1080;
    std::vector<Ref<UiImage>> pageDots;
    /// The last dot, shown once the race page is there.
    Ref<SceneObject> raceDot;
    Color dotOnColor = Colors::White, dotOffColor = Colors::White;
    /// By page type.
    std::array<Color, 5> textPanelColors{}, textPanelBorderColors{}, unlockTypePanelColors{};
    std::array<std::string, 5> UnlockConditionStrings;
    Ref<UiImage> textPanel, textPanelBorder, unlockTypePanel;
    Ref<Label> unlockConditionText;
    Ref<Button> leftArrow, rightArrow, backButton;
    Ref<RandomUnlockButtonControl> randomUnlockButton;
    Ref<RewardedVideoButtonControl> rewardedVideoButton;
    Ref<SceneObject> keyPanel, percentagePanel;
    Ref<CarDisplayPanelControl> carDisplay;
    Ref<SceneObject> garageCasing;
    Ref<CashDisplay> cashDisplay;
    /// Where flying coins land.
    Ref<SceneObject> cashImage;
    Template coin, coinPopUpPanel;
    std::shared_ptr<const CarInfo> carInfo;
    const Velmora::Currency::CurrencyConfig* cashCurrency = nullptr;
    bool GrayScaleMat = true;

private:
    static inline Ref<GarageControl> _instance;

    void UpdateDisplayForRaceMode();
    void LerpToButton();
    void ButtonAtivity();
    float PageScroll(int panel) const;
    bool PanelHolds(int panel, int id) const;
    /// The first cash page whose range holds the car, or the first page.
    int CashPanelOf(int id) const;
    void SpawnCoin(SceneObject& from, SceneObject& to);
    void SpawnCoinPopUpPanel(SceneObject& from);
    void Haptic();

    ICharacterSkinsManager* _characterSkinsManager = nullptr;
    IGarageManager* _garageManager = nullptr;
    Velmora::Currency::IWalletManager* _walletManager = nullptr;
    Velmora::Vip::IVipManager* _vipManager = nullptr;
    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    std::shared_ptr<Velmora::UnitFilter::UnitFilter<Velmora::UnitsExtensions::GameUnit>> _carSetters;
    Velmora::DisposableActions::CompositeDisposable _disposables, _backButtonDisposable;
    int _selectedSubPanel = 0, _previousSubPanel = -1;
    float _scrollPosition = 0;
};
