/*
 * Holds units of one item kind and answers for their id, configuration parts and merging, much as
 * `CurrencyReward` does for currencies. A null kind is allowed: it gives an empty id and no parts
 * of its own.
 */
#include "persistence/economy/inventory_item_reward.h"

#include "persistence/economy/inventory_item_config.h"
#include "persistence/economy/money.h"

namespace Velmora::Inventory {

void InventoryItemReward::Annotate(ShapeNotes& notes) {
    notes.Member("amount").StoredAs("Amount");
    notes.Member("extensions").StoredAs("Extensions").OmittedWhenNull();
}

std::string InventoryItemReward::Id() const {
    return ItemConfig ? ItemConfig->IdText() : std::string();
}

const Configs::CompositeConfig* InventoryItemReward::Extensions() {
    const Configs::CompositeConfig* own = ItemConfig ? &ItemConfig->Extensions : nullptr;
    if (!extensions) return own;
    // The parent is set on each call because a clone shares these extensions, and either reward's
    // `ItemConfig` may have changed since.
    extensions->SetParent(own);
    return extensions.get();
}

std::shared_ptr<Rewards::IReward> InventoryItemReward::Clone() const {
    auto copy = std::make_shared<InventoryItemReward>(ItemConfig, amount);
    copy->extensions = extensions;
    return copy;
}

bool InventoryItemReward::SameAs(const Rewards::IReward& reward) const {
    const auto* other = dynamic_cast<const InventoryItemReward*>(&reward);
    // Compares the configuration pointers, not the ids, so two item rewards without a kind count
    // as the same. Derived reward classes pass the cast too.
    return other && other->ItemConfig == ItemConfig;
}

bool InventoryItemReward::Merge(const Rewards::IReward& reward) {
    if (!SameAs(reward)) return false;
    amount = Currency::SaturatingAdd(amount, reward.Amount());
    return true;
}

void InventoryItemReward::OnAfterDeserialize() {
    if (!extensions) return;
    extensions->OnAfterDeserialize();
    // The parent stays null without a kind, which leaves the reward with just its own parts.
    extensions->SetParent(ItemConfig ? &ItemConfig->Extensions : nullptr);
}

}  // namespace Velmora::Inventory
