#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/describe.h"
#include "services/configs/config.h"

namespace Velmora::Currency {

/// What kind of money a currency is; the wallet never asks.
enum class CurrencyType : std::int32_t { None = 0, Soft = 1, Hard = 2 };
BOOST_DESCRIBE_ENUM(CurrencyType, None, Soft, Hard)

/// One currency. Its id text keys the currency in every amount and in saved data, so it is fixed in the data; the
/// wallet it lives in is named by `WalletId` (the game's cash lives in "meta").
class CurrencyConfig : public Configs::Config, public Configs::ISearchableConfig {
public:
    std::string WalletId;
    CurrencyType Type = CurrencyType::None;

    BOOST_DESCRIBE_CLASS(CurrencyConfig, (Configs::Config, Configs::ISearchableConfig), (WalletId, Type), (), ())
};

}  // namespace Velmora::Currency
