/*
 * Shows one reward at a time in one of two layouts, currency or item, and reports through OnClose
 * when the player dismisses it. Display switches the object on, picks the layout from the reward's
 * class and starts the delay, after which the continue button and the back button can both lead to
 * Close. Display may be called again while the view is up, and then replaces what is shown.
 */
#include "features/freepass/free_pass_reward_view.h"

#include <string>

#include "collection/garage/description.h"
#include "collection/garage/inventory_car_reward.h"
#include "common/events/observable_extensions.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/ui/back_button_manager.h"
#include "persistence/economy/currency_reward.h"
#include "persistence/economy/inventory_item_reward.h"
#include "services/configs/composite_parts.h"

using namespace Velmora::DisposableActions;

namespace {

// Prefers the icon authored on the reward; a missing or empty one gives the fallback.
std::string IconOf(Velmora::Rewards::IReward& reward, const char* fallback) {
    const auto* icon = FreePassRewardView::PartOf<Velmora::Configs::Icon>(reward.Extensions());
    return icon && !icon->Value.empty() ? icon->Value : fallback;
}

}  // namespace

void FreePassRewardView::Inject(Injector& inject) {
    inject.Optional(_backButtonManager);
}

void FreePassRewardView::OnDestroy() {
    _backButton.Dispose();
    _continue.Dispose();
}

void FreePassRewardView::Display(const std::vector<std::shared_ptr<Velmora::Rewards::IReward>>& rewards) {
    if (rewards.empty() || !rewards.front()) return;
    if (rewards.size() > 1) Log::Warning("[FreePassRewardView] Trying to get more than one award");
    Velmora::Rewards::IReward& reward = *rewards.front();

    Owner().SetActive(true);
    // Drops the back listener of an earlier Display, so that one back press does not reach Close
    // twice.
    _backButton.Dispose();
    if (_backButtonManager)
        AddTo(AddListener(*_backButtonManager,
                          [this] {
                              // The listener is in place from the start, but a back press during
                              // the delay does nothing.
                              if (_continueAvailable) Close();
                          }),
              _backButton);
    _continue.Dispose();
    _continueAvailable = false;
    Ref<FreePassRewardView> self = this;
    // The continue button gets its listener here rather than at once, which is what makes early
    // taps harmless. The delay is unscaled, so a slowed or paused game does not stretch it.
    Tweens::DelayedCall(
        ContinueDelay,
        [self] {
            if (!self) return;
            if (self->continueButton)
                AddTo(AddListener(*self->continueButton, [self] { self->Close(); }), self->_continue);
            self->_continueAvailable = true;
        },
        this)
        .SetUnscaled();

    if (auto* currency = dynamic_cast<Velmora::Currency::CurrencyReward*>(&reward)) {
        if (currencyVariant) currencyVariant->SetActive(true);
        if (itemVariant) itemVariant->SetActive(false);
        if (currencyImage) {
            currencyImage->SetText(IconOf(*currency, "<sprite name=\"bill\">"));
            PopIn(currencyImage->Owner());
        }
        if (currencyAmountText) currencyAmountText->SetText("x" + std::to_string(currency->Amount()));
    } else if (auto* item = dynamic_cast<Velmora::Inventory::InventoryItemReward*>(&reward)) {
        if (itemVariant) itemVariant->SetActive(true);
        if (currencyVariant) currencyVariant->SetActive(false);
        if (itemImage) {
            itemImage->SetText(IconOf(*item, "🚕"));
            PopIn(itemImage->Owner());
        }
        const auto* description = PartOf<Garage::Description>(item->Extensions());
        // An authored description wins, then the fixed text for a car. Other items get an empty
        // string, which clears the text of the reward shown before.
        if (itemDescriptionText)
            itemDescriptionText->SetText(description                               ? description->Value
                                         : dynamic_cast<InventoryCarReward*>(item) ? "NEW CAR!"
                                                                                   : "");
    }
}

// The scale is read before it is zeroed, because it is the size the tween grows back to. OutBack
// goes slightly past that size and then settles.
void FreePassRewardView::PopIn(SceneObject& image) {
    const Vec3 scale = image.LocalScale();
    image.SetLocalScale(0);
    Tweens::Scale(image, scale, PopSeconds).SetEase(Ease::OutBack).SetTarget(this).SetUnscaled();
}

void FreePassRewardView::Close() {
    _continue.Dispose();
    _continueAvailable = false;
    _backButton.Dispose();
    Owner().SetActive(false);
    // Raised last, so listeners find the view already hidden and its listeners released.
    _onClose.Invoke();
}
