/*
 * Connects the views of the merge board to the merge, wallet and ad managers and decides which
 * button the player sees. OnStart restores the last reward time, binds cells to views and
 * subscribes to board, wallet and ad events; nearly all of these end in UpdateButtonState, which
 * works out the buttons afresh from current state. A drag passes through IsInSaleZone, which
 * leaves its verdict in the sale zone, and then ActivateSaleZone, which reads that verdict when
 * the drag ends and sells. OnEnable and OnDisable bracket each showing of the window, while
 * subscriptions made in OnStart last until OnDestroy.
 */
#include "content/screens/merge/merge_window.h"

#include <cmath>
#include <cstdio>

#include "collection/merge/cell.h"
#include "collection/merge/merge_data.h"
#include "collection/merge/merge_manager.h"
#include "common/events/observable_extensions.h"
#include "common/utility/currency_formatter.h"
#include "content/screens/merge/cell_view.h"
#include "content/screens/merge/merge_hint_controller.h"
#include "content/screens/merge/merge_item_view.h"
#include "content/screens/merge/sale_zone_item.h"
#include "engine/async/wait.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "flow/ui/back_button_manager.h"
#include "flow/ui/message_extension.h"
#include "flow/ui/system_message_manager.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/analytics/game_analytics_interfaces.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/wallet.h"
#include "persistence/economy/wallet_manager.h"

using namespace Velmora::DisposableActions;

namespace GameUI::Merge {

namespace {

// The price check and the change listener both look up this wallet, so the buttons follow the same
// balance that they test.
constexpr const char* Wallet = "meta";

/// The invariant culture's general form: "12/29/2026 13:05:09".
std::string InvariantText(DateTime time) {
    // Fractions of a second are dropped. The layout has to stay readable by ParseInvariant, which
    // restores the cooldown after a restart.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.Month(), time.Day(), time.Year(), time.Hour(),
                       time.Minute(), time.Second());
}

/// Reads the general form back (one-digit months, days and hours too), read as UTC; none for anything else.
std::optional<DateTime> ParseInvariant(const std::string& text) {
    // `%n` stores how many characters were read but does not count towards the result of 6. For
    // "12/29/2026 13:05:09" `used` is 19, the whole length; with " PM" behind it the length is 22,
    // so the text is refused.
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute, &second, &used) !=
            6 ||
        used != int(text.size()))
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    try {
        return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
    } catch (const std::exception&) {
        // The 31st of a short month.
        return std::nullopt;
    }
}

}  // namespace

// The first five are used without a null check. The two optional ones may stay null and are tested
// before each use.
void MergeWindow::Inject(Injector& inject) {
    inject(_mergeManager, _adManager, _walletManager, _gameAnalytics, _backButtonManager);
    inject.Optional(_systemMessageManager);
    inject.Optional(_adFreeMode);
}

void MergeWindow::OnStart() {
    _started = true;
    if (Ref<Canvas> canvas = Owner().GetInParent<Canvas>()) _rootWindowCanvas = &canvas->Owner();
    if (btnBuy) btnBuy->onClick.Add(*this, [this] { BuyItem(); });
    if (noAdsButton) noAdsButton->onClick.Add(*this, [this] { ShowRewardedAd(); });

    // The stored time has to be loaded before the buttons are first worked out: without it
    // SecondsSinceReward reports a finished cooldown. A missing or unreadable preference is
    // treated as no reward yet.
    const int cooldown = _mergeManager->Config().CooldownRewards();
    IPreferences& preferences = Device::Preferences();
    if (preferences.HasKey(LastTimeRewardWatchedKey))
        if (std::optional<DateTime> stored = ParseInvariant(preferences.GetString(LastTimeRewardWatchedKey))) {
            _lastRewardTime = stored;
            // With a cooldown of 60 and 12.3 seconds gone, 47.7 remain and the timer waits 48.
            const double elapsed = SecondsSinceReward();
            // Rounded up: a wait cut to whole seconds would end before the cooldown has, and the offer would
            // stay hidden until something else refreshed the buttons.
            if (elapsed < cooldown)
                RewardCooldownTimer(int(std::ceil(double(cooldown) - elapsed)));
            else
                UpdateButtonState();
        }

    UpdateButtonState();
    // The position in the list is the board index, so reordering `slots` ties views to other
    // cells. An empty entry is skipped without shifting those after it.
    for (std::size_t i = 0; i < slots.size(); i++)
        if (slots[i]) {
            slots[i]->Init(*this, _mergeManager->GetMergeCellByIndex(int(i)));
            slots[i]->OnUnlockCell.Add(*this, [this] { RefreshPrice(); });
        }
    for (std::size_t i = 0; i < inventoryCells.size(); i++)
        if (inventoryCells[i]) inventoryCells[i]->Init(*this, _mergeManager->GetInventoryCellByIndex(int(i)));
    RefreshPrice();
    if (hintController) hintController->Init();
    if (priceText) priceText->SetText(std::to_string(_mergeManager->GetNextItemPrice().Amount));

    // Selling, buying, merging and swapping can change whether the field is full or the next price
    // is affordable, and both decide the buttons.
    auto refresh = [this] { UpdateButtonState(); };
    AddTo(AddListener<Velmora::Currency::CurrencyAmount>(
              _mergeManager->OnSellItem(), [this](const Velmora::Currency::CurrencyAmount&) { UpdateButtonState(); }),
          _subscriptions);
    AddTo(AddListener(_mergeManager->OnBuyItem(), refresh), _subscriptions);
    AddTo(AddListener<const Data::Items::IMergeItemConfig*>(
              _mergeManager->OnMergeItem(), [this](const Data::Items::IMergeItemConfig*) { UpdateButtonState(); }),
          _subscriptions);
    AddTo(AddListener(_mergeManager->OnMergeSwap(), refresh), _subscriptions);
    // Only a turn to ready refreshes the buttons here.
    AddTo(AddListener(_adManager->RewardedIsReadyStateChanged(),
                      [this] {
                          if (_adManager->IsRewardedReady()) UpdateButtonState();
                      }),
          _adSubscription);
    AddTo(AddListener(_walletManager->GetWallet(Wallet).ChangedAction(), [this] { RefreshPrice(); }), _subscriptions);
}

// The old back-button listener is dropped before a new one is added, so one press closes the
// window once however often it has been shown.
void MergeWindow::OnEnable() {
    _gameAnalytics->OpenWindow(Placement);
    _backButton.Dispose();
    AddTo(AddListener(*_backButtonManager, [this] { Close(); }), _backButton);
    if (!btnBuy) return;
    StopPulse();
    SceneObject& button = btnBuy->Owner();
    // Yoyo counts each way as a loop, so the count is doubled to end at the starting size: 3
    // pulses are 6 halves of 0.5 seconds, 3 seconds in all.
    _buyPulse = Tweens::Scale(button, btnBuyTweenScale, btnBuyTweenDuration)
                    .SetEase(btnBuyTweenEase)
                    .SetLoops(btnBuyTweenLoops * 2, LoopType::Yoyo)
                    .SetTarget(&button)
                    .SetUnscaled();
}

void MergeWindow::OnDisable() {
    _backButton.Dispose();
    StopPulse();
    // A lifted car rides over the whole canvas, outside the window: closing mid-drag sets it back in its cell.
    for (const std::vector<Ref<CellView>>* list : {&slots, &inventoryCells})
        for (const Ref<CellView>& view : *list)
            if (view && view->ItemView()) view->ItemView()->CancelDrag();
    // The drag is over for the window too, so its marks, the lit zone and the sell button must not
    // be there at the next opening.
    ClearHighlightingPossibleMergeItems();
    if (saleZone) {
        saleZone->ChangeSale(false);
        saleZone->Owner().SetActive(false);
    }
    if (sellButton) sellButton->Owner().SetActive(false);
    // Before OnStart the stored reward time is not loaded yet, so the buttons are left alone.
    if (_started) UpdateButtonState();
}

// The manager listeners captured `this` and the managers are not owned here, so they must be
// released with the window.
void MergeWindow::OnDestroy() {
    _backButton.Dispose();
    _subscriptions.Dispose();
    _adSubscription.Dispose();
    for (const Ref<CellView>& slot : slots)
        if (slot) slot->OnUnlockCell.Remove(*this);
}

// The scale goes back to 1 so that a pulse cut short leaves no enlarged button and the next one
// starts from the normal size.
void MergeWindow::StopPulse() {
    _buyPulse.Kill();
    if (btnBuy) btnBuy->Owner().SetLocalScale(1);
}

void MergeWindow::Close() {
    if (Ref<SceneObject> parent = Owner().Parent()) parent->SetActive(false);
}

void MergeWindow::RefreshPrice() {
    if (priceText)
        priceText->SetText(CurrencyFormatter::ToShortCurrency(double(_mergeManager->GetNextItemPrice().Amount)));
    UpdateButtonState();
}

// With no reward known it returns the cooldown itself, which just meets the `>=` test in
// UpdateButtonState. The difference is taken without its sign, so a stored time 30 seconds ahead
// of the clock counts as 30 seconds gone.
double MergeWindow::SecondsSinceReward() const {
    if (!_lastRewardTime) return _mergeManager->Config().CooldownRewards();
    return std::abs((Clock::UtcNow() - *_lastRewardTime).TotalSeconds());
}

void MergeWindow::UpdateButtonState() {
    const int cooldown = _mergeManager->Config().CooldownRewards();
    Velmora::Currency::Wallet& wallet = _walletManager->GetWallet(Wallet);
    const bool enough = wallet.IsEnoughCurrency(_mergeManager->GetNextItemPrice());
    const bool full = _mergeManager->IsFullField(false);
    Log::Info("isEnoughGold  :{}", enough);
    Log::Info("isFull  :{}", full);
    Log::Info("seconds  :{}", cooldown);
    Log::Info("seconds  :{}", cooldown);
    const double elapsed = SecondsSinceReward();

    const bool adFree = _adFreeMode && _adFreeMode->IsActive();
    const bool ready = _adManager->IsRewardedReady();
    // The free car is offered only to a player who cannot afford the next one, has room for it and
    // is not in ad-free mode. Elapsed time is cut to whole seconds: at 59.9 of 60 it counts as 59
    // and the offer stays hidden.
    if (!adFree && !enough && int(elapsed) >= cooldown && !full && ready) {
        if (noAdsButton) {
            noAdsButton->Owner().SetActive(true);
            noAdsButton->interactable = ready;
        }
        if (btnBuy) btnBuy->Owner().SetActive(false);
        return;
    }
    if (noAdsButton) noAdsButton->Owner().SetActive(false);
    if (!btnBuy) return;
    btnBuy->Owner().SetActive(true);
    // In every other case the buy button is shown, greyed when the field is full or the cash is
    // short. Touch, face, price back and text colour all follow this one value.
    const bool usable = !full && enough;
    btnBuy->interactable = usable;
    if (btnBuyImage) (usable ? btnBuyActiveSprite : btnBuyNotActiveSprite).ShowOn(*btnBuyImage);
    if (btnBuyPriceBg) (usable ? btnBuyPriceBgActiveSprite : btnBuyPriceBgNotActiveSprite).ShowOn(*btnBuyPriceBg);
    if (priceText) priceText->color = usable ? btnBuyPriceTextActiveColor : btnBuyPriceTextNotActiveColor;
}

void MergeWindow::BuyItem() {
    _mergeManager->TryBuyMergeItem(false, nullptr, -1, {});
    RefreshPrice();
}

void MergeWindow::ShowRewardedAd() {
    // The ad may end after the window is gone, so the callbacks hold a Ref and test it before use.
    Ref<MergeWindow> self = this;
    auto noAd = [self] {
        if (self && self->_systemMessageManager)
            UI::InfoDialog::MessageExtension::NoAdAvailableMessage(*self->_systemMessageManager);
    };
    _adManager->ShowRewarded(
        Placement,
        [self] {
            if (self) self->OnAdReward();
        },
        noAd, noAd);
}

void MergeWindow::OnAdReward() {
    // The time is set before the car is added, because the refreshes that follow read it and would
    // otherwise offer the ad again at once.
    _lastRewardTime = Clock::UtcNow();
    IPreferences& preferences = Device::Preferences();
    preferences.SetString(LastTimeRewardWatchedKey, InvariantText(*_lastRewardTime));
    preferences.Save();

    // A kind already on the field, as often as it is there; on an empty field the rules draw one.
    const std::vector<const Data::Items::IMergeItemConfig*> onField = _mergeManager->GetItemsInField();
    const Data::Items::IMergeItemConfig* pick =
        onField.empty() ? nullptr : onField[std::size_t(Random().Range(0, int(onField.size())))];
    _mergeManager->TryBuyMergeItem(true, pick, -1, {});
    RewardCooldownTimer(_mergeManager->Config().CooldownRewards());
    RefreshPrice();
}

// The end of a cooldown raises no event, so this wait supplies the refresh. It decides nothing
// itself: UpdateButtonState measures the elapsed time again.
Task<> MergeWindow::RewardCooldownTimer(int seconds) {
    Log::Info("Start RewardCooldownTimer {}", seconds);
    co_await RealSeconds(float(seconds));
    Log::Info("End RewardCooldownTimer");
    UpdateButtonState();
}

void MergeWindow::ActivateSaleZone(bool onDrag, CellView& saleItem) {
    if (saleZone) {
        // A zone whose area takes no touches is not offered.
        Ref<SceneObject> area = saleZone->Owner().Parent();
        Ref<CanvasGroup> group = area ? area->GetInParent<CanvasGroup>() : nullptr;
        saleZone->Owner().SetActive(onDrag && (!group || group->blocksRaycasts));
    }
    if (sellButton) sellButton->Owner().SetActive(onDrag);
    // Both buttons give way during a drag; at its end UpdateButtonState brings back the right one.
    if (btnBuy) btnBuy->Owner().SetActive(false);
    if (noAdsButton) noAdsButton->Owner().SetActive(false);
    if (saleZone) saleZone->Setting(_mergeManager->GetNextItemPrice().Amount);
    if (onDrag) return;
    UpdateButtonState();
    // The verdict outlives the zone's deactivation above, so it can still be read here. It is
    // cleared before the sale so the next drag starts unlit, and a cell without an item sells
    // nothing.
    if (saleZone && saleZone->TrySaleItem()) {
        saleZone->ChangeSale(false);
        if (saleItem.Cell() && !saleItem.Cell()->ItemId.empty()) _mergeManager->SaleItem(*saleItem.Cell());
    }
}

bool MergeWindow::IsInSaleZone(Vec2, Vec2 saleVector) {
    if (!saleZone) return false;
    bool inside = false;
    // A zone whose area takes no touches takes no drops either.
    Ref<CanvasGroup> area = saleZone->Owner().GetInParent<CanvasGroup>();
    if (area && !area->blocksRaycasts) {
        saleZone->ChangeSale(false);
        return false;
    }
    // The screen point is converted to the rectangle's own space before the test. Without a
    // rectangle or a converted point the answer is outside, and the zone goes dark.
    if (Ref<RectTransform> rect = saleZone->SaleZoneRect())
        if (std::optional<Vec2> point = UiSystem::Current().ScreenToLocal(rect->Owner(), saleVector))
            inside = rect->Rect().Contains(*point);
    saleZone->ChangeSale(inside);
    return inside;
}

// Marked views are remembered, so clearing touches only those and need not search the board again.
// The dragged cell is left out, as it would match itself.
void MergeWindow::HighlightingPossibleMergeCell(CellView& dragCell) {
    for (const std::vector<Ref<CellView>>* list : {&slots, &inventoryCells})
        for (const Ref<CellView>& view : *list)
            if (view && view.Get() != &dragCell && view->HasItem() && view->CanMerge(dragCell)) {
                view->SetVisualTargetMerge();
                _highlighted.push_back(view);
            }
}

void MergeWindow::ClearHighlightingPossibleMergeItems() {
    for (const Ref<CellView>& view : _highlighted)
        if (view) view->SetVisualDefault();
    _highlighted.clear();
}

}  // namespace GameUI::Merge
