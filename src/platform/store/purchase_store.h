#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// The device's store, which sells the game's subscriptions and purchases in a dialog of its own and remembers what
/// the player holds.
class IPurchaseStore {
public:
    /// Called on the main thread once the store's dialog is over: true when the player now holds the product.
    using Done = std::function<void(bool)>;

    virtual ~IPurchaseStore() = default;

    /// Whether the player holds the product: a running subscription or a purchase.
    virtual bool Owns(std::string_view product) const = 0;
    /// Opens the store's dialog for the product; the answer comes in a later frame.
    virtual void Purchase(std::string_view product, Done done) = 0;
};

namespace PurchaseStore {
/// The game's one product: the VIP perks, as a subscription.
inline constexpr std::string_view VipSubscription = "vip_subscription";
/// Null when the device has no store.
IPurchaseStore* Current();
/// Replaces the store; null removes it.
void Install(std::unique_ptr<IPurchaseStore> store);
}  // namespace PurchaseStore

/// The store's stand-in on this machine: it notes each purchase in the outbox "store" and answers it in the next
/// frame as `platform.json`'s `purchase` says (bought, cancelled by the player, or failed). What it sold is kept in
/// the data folder's `purchases.json`, so that the player still holds it after a restart; `vip` in `platform.json`
/// is the VIP subscription, held already.
class LocalPurchaseStore final : public IPurchaseStore {
public:
    static constexpr std::string_view Service = "store";
    static constexpr const char* FileName = "purchases.json";

    LocalPurchaseStore();
    ~LocalPurchaseStore() override;

    bool Owns(std::string_view product) const override;
    void Purchase(std::string_view product, Done done) override;

private:
    struct State;
    // Shared with the answer posted to the next frame, which may come after this stand-in has gone.
    std::shared_ptr<State> _state;
};
