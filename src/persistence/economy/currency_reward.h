#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/utility/serialization_callback_receiver.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "persistence/economy/reward.h"
#include "services/configs/composite_config.h"

namespace Velmora::Currency {

class CurrencyConfig;

/// An amount of a currency, paid into the wallet when it is received.
class CurrencyReward final : public Object, public Rewards::IReward, public ISerializationCallbackReceiver {
public:
    CurrencyReward() = default;
    CurrencyReward(CurrencyConfig* currency, std::int64_t amount) : currency(currency), amount(amount) {}

    /// The currency id; empty when the currency is unknown.
    std::string Id() const override;
    std::int64_t Amount() const override { return amount; }
    const Configs::CompositeConfig* Extensions() override;
    /// Shares the extensions.
    std::shared_ptr<Rewards::IReward> Clone() const override;
    /// Whatever kind the other reward is, it is the same when it names the same currency id.
    bool SameAs(const Rewards::IReward& reward) const override;
    bool Merge(const Rewards::IReward& reward) override;
    void SetAmount(std::int64_t value) override { amount = value; }
    void OnBeforeSerialize() override {}
    /// Indexes the reward's own parts once it has been read.
    void OnAfterDeserialize() override;

    CurrencyConfig* currency = nullptr;
    std::int64_t amount = 0;
    /// Parts of this one reward; the currency's parts stand behind them.
    std::shared_ptr<Configs::CompositeConfig> extensions;

    static void Annotate(ShapeNotes& notes);
    BOOST_DESCRIBE_CLASS(CurrencyReward, (Object, Rewards::IReward), (currency, amount, extensions), (), ())
};

}  // namespace Velmora::Currency
