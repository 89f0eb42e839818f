/*
 * Holds an amount of one currency and answers for its id, its configuration parts and its merging
 * with other rewards. The currency is a plain pointer that may be null, and the methods that read
 * through it test it first.
 */
#include "persistence/economy/currency_reward.h"

#include "persistence/economy/currency_config.h"
#include "persistence/economy/money.h"

namespace Velmora::Currency {

void CurrencyReward::Annotate(ShapeNotes& notes) {
    notes.Member("currency").StoredAs("Currency");
    notes.Member("amount").StoredAs("Amount");
    // The stored key is "Ext" here, while `InventoryItemReward` stores its extensions as
    // "Extensions"; the two are not interchangeable.
    notes.Member("extensions").StoredAs("Ext").OmittedWhenNull();
}

std::string CurrencyReward::Id() const {
    return currency ? currency->IdText() : std::string();
}

const Configs::CompositeConfig* CurrencyReward::Extensions() {
    const Configs::CompositeConfig* own = currency ? &currency->Extensions : nullptr;
    if (!extensions) return own;
    // Linked again on each call, because clones share this object and `currency` is a public field
    // that can change after the last link.
    extensions->SetParent(own);
    return extensions.get();
}

std::shared_ptr<Rewards::IReward> CurrencyReward::Clone() const {
    auto copy = std::make_shared<CurrencyReward>(currency, amount);
    copy->extensions = extensions;
    return copy;
}

bool CurrencyReward::SameAs(const Rewards::IReward& reward) const {
    return reward.Id() == Id();
}

bool CurrencyReward::Merge(const Rewards::IReward& reward) {
    if (!SameAs(reward)) return false;
    // `SameAs` has already matched the ids, so only the amount is taken over; this reward keeps
    // its own currency and extensions.
    amount = SaturatingAdd(amount, reward.Amount());
    return true;
}

void CurrencyReward::OnAfterDeserialize() {
    if (!extensions) return;
    extensions->OnAfterDeserialize();
    extensions->SetParent(currency ? &currency->Extensions : nullptr);
}

}  // namespace Velmora::Currency
