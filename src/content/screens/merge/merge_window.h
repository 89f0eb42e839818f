#pragma once

#include <optional>
#include <vector>

#include "common/events/composite_disposable.h"
#include "engine/async/task.h"
#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "flow/home/picture.h"

class Button;
class Label;
class SceneObject;
class UiImage;
namespace Analytics {
class IGameAnalytics;
}
namespace Controllers::Merge {
class IMergeManager;
}
namespace Game::BackButton {
class IBackButtonManager;
}
namespace UI::InfoDialog {
class ISystemMessageManager;
}
namespace Velmora::Ads {
class IAdFreeMode;
class IAdManager;
}  // namespace Velmora::Ads
namespace Velmora::Currency {
class IWalletManager;
}

namespace GameUI::Merge {

class CellView;
class MergeHintController;
class SaleZoneItem;

/// The merge screen: it ties the cell views to the board's cells, keeps the buy button and the free-car-for-an-ad
/// button right, sells what is dropped on the sale zone and starts the hints. It opens when its object is activated
/// and closes by deactivating its parent. The ad offer rests for the board's cooldown after each reward, across
/// restarts.
class MergeWindow final : public Component {
public:
    /// The preference holding when the last ad reward came, in UTC.
    static constexpr const char* LastTimeRewardWatchedKey = "LastTimeRewardWatched";
    static constexpr const char* Placement = "merge_window";

    std::vector<Ref<CellView>> slots;
    std::vector<Ref<CellView>> inventoryCells;
    Ref<Button> btnBuy, noAdsButton, sellButton;
    /// The buy button's face and the back of its price.
    Ref<UiImage> btnBuyImage, btnBuyPriceBg;
    Picture btnBuyActiveSprite, btnBuyNotActiveSprite;
    Picture btnBuyPriceBgActiveSprite, btnBuyPriceBgNotActiveSprite;
    Color btnBuyPriceTextActiveColor = Colors::White;
    Color btnBuyPriceTextNotActiveColor = Colors::White;
    float btnBuyTweenScale = 1.2f;
    /// Seconds of one half of a pulse.
    float btnBuyTweenDuration = 0.5f;
    int btnBuyTweenLoops = 3;
    Ease btnBuyTweenEase = Ease::Linear;
    Ref<Label> priceText;
    Ref<SaleZoneItem> saleZone;
    Ref<MergeHintController> hintController;

    const std::vector<Ref<CellView>>& Slots() const { return slots; }
    const std::vector<Ref<CellView>>& InventoryCells() const { return inventoryCells; }
    /// Where a lifted item is drawn: the canvas the window is on.
    Ref<SceneObject> RootWindowCanvas() const { return _rootWindowCanvas; }

    /// Shows the sale zone while an item is dragged; at the drag's end sells the item when it was dropped inside.
    void ActivateSaleZone(bool onDrag, CellView& saleItem);
    /// Whether the screen point `saleVector` lies in the sale zone; the zone lights up accordingly.
    bool IsInSaleZone(Vec2 pointerPosition, Vec2 saleVector);
    void HighlightingPossibleMergeCell(CellView& dragCell);
    void ClearHighlightingPossibleMergeItems();
    void UpdateButtonState();
    void Close();

    void Inject(Injector& inject) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshPrice();
    void BuyItem();
    void ShowRewardedAd();
    void OnAdReward();
    double SecondsSinceReward() const;
    Task<> RewardCooldownTimer(int seconds);
    void StopPulse();

    Controllers::Merge::IMergeManager* _mergeManager = nullptr;
    Velmora::Ads::IAdManager* _adManager = nullptr;
    Velmora::Currency::IWalletManager* _walletManager = nullptr;
    Analytics::IGameAnalytics* _gameAnalytics = nullptr;
    UI::InfoDialog::ISystemMessageManager* _systemMessageManager = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    Velmora::Ads::IAdFreeMode* _adFreeMode = nullptr;

    Ref<SceneObject> _rootWindowCanvas;
    std::optional<DateTime> _lastRewardTime;
    std::vector<Ref<CellView>> _highlighted;
    Velmora::DisposableActions::CompositeDisposable _subscriptions, _adSubscription, _backButton;
    Tween _buyPulse;
    bool _started = false;
};

}  // namespace GameUI::Merge
