#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/events/composite_disposable.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "flow/home/picture.h"

class Button;
class CashDisplay;
class UiImage;
class UICoinBox;
class ChestBestPrizeDisplayControl;
class ChestPrizeClaimPanelControl;
class ICharacterSkinsManager;
class IHapticFeedbackManager;
struct CarInfo;
namespace Velmora::Ads {
class IAdManager;
}
namespace Velmora::Currency {
class CurrencyConfig;
class IWalletManager;
}  // namespace Velmora::Currency
namespace Analytics {
class IGameAnalytics;
}
namespace UI::InfoDialog {
class ISystemMessageManager;
}
namespace Game::BackButton {
class IBackButtonManager;
}

/// The chest room: nine closed boxes and three keys. Each box opened spends a key and shows coins from the tier table
/// or, more likely the more boxes are open, the room's best prize: a chest car not yet owned, or 200 coins once all
/// are. After the third key a rewarded ad buys three more, up to nine boxes. Leaving goes back to the result screen.
class BestPrize : public Component {
public:
    /// A slot was tapped; `obj` is the slot, among its siblings in the order of `boxList`.
    void PrizeChoosen(SceneObject& obj);
    void OnWatchAdForKeyPressed();
    void OnNoThanksClicked();
    void OnContinueClicked();
    void GiveCoins(int count, UICoinBox& spawnPoint);
    /// Twelve coins burst out of `from` and fly to `to`.
    void SpawnCoin(SceneObject& from, SceneObject& to);
    /// Only while no more than three boxes were opened.
    void ShowInterstitial(const std::string& placement);
    void HandleBackButton();

    /// The chance in percent that the box opened as the `opened`-th of the visit holds the best prize.
    static int BestPrizeChance(int opened);

    void Inject(Injector& inject) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const Velmora::Currency::CurrencyConfig* cashCurrency = nullptr;
    /// The nine closed boxes, in slot order: each one's first child is its body, whose second child is its lid.
    std::vector<Ref<SceneObject>> boxList;
    /// The slots, in the same order.
    std::vector<Ref<UICoinBox>> slots;
    std::vector<Ref<UiImage>> keys;
    Template CoinPrefab;
    Ref<SceneObject> coinUI;
    Picture endKeySprite;
    Ref<SceneObject> keysParent, panel;
    /// Its first child is the hint that asks for a box.
    Ref<SceneObject> chooseABox;
    Ref<Button> noThanks, continueButton, videoAdButton;
    Ref<CashDisplay> cashDisplay;
    Ref<ChestBestPrizeDisplayControl> chestBestPrizeDisplayControl;
    Ref<ChestPrizeClaimPanelControl> chestPrizeClaimPanelControl;
    std::shared_ptr<const CarInfo> carInfo;

    /// Coin amounts: the row is the current tier, the column drawn at random.
    std::array<std::array<int, 3>, 3> tierList{{{25, 25, 50}, {25, 50, 75}, {50, 75, 75}}};
    int tierIndex = 0;
    int bestPriceCoin = 200;
    /// Keys spent from the current set of three.
    int keyIndex = 0;
    int totalBoxUnlocked = 0;
    bool gotSkinThisRound = false;
    /// Key refills bought with ads in this visit.
    int adCnt = 0;
    /// Some chest car is still locked.
    bool BestPrizeCar = false;
    int OfferedCarIndex = 0;
    float randomValueThisRound = 0;
    /// A box was chosen: the idle wiggle stops.
    bool disableAnim = false;
    Picture initKeySprite;

private:
    Routine StartRotateAnim();
    void OpenBox(int slot, int keysUsed, int chance);
    void RevealPrize(int slot, int keysUsed, int chance);
    void ShowContinueButton();
    void Found3KeyFromAd();
    void Leave(const Ref<Button>& button, const char* placement);
    void SetBackingsClickable(bool clickable);
    void Haptic(int type);
    bool IsButtonShown(const Ref<Button>& button) const;

    Velmora::Ads::IAdManager* _adManager = nullptr;
    Analytics::IGameAnalytics* _gameAnalytics = nullptr;
    Velmora::Currency::IWalletManager* _walletManager = nullptr;
    UI::InfoDialog::ISystemMessageManager* _systemMessageManager = nullptr;
    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    ICharacterSkinsManager* _characterSkinsManager = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _backButtonDisposable;
    /// The room is being left: once a visit, whatever presses the leave buttons or the back key.
    bool _leaving = false;
    Vec2 _keysRest{};
};
