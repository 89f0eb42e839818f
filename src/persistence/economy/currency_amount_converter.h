#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/tables/table_record_converter.h"
#include "engine/reflect/describe.h"
#include "persistence/economy/currency_amount.h"

namespace Velmora::Currency {

class CurrencyConfig;

/// Reads a price from the columns "Currency" (a currency by id) and "Amount".
class CurrencyAmountConverter final : public TableRecordConverterOf<CurrencyAmount> {
public:
    CurrencyAmount* ConvertGeneric() override;

    CurrencyConfig* Currency = nullptr;
    std::int64_t Amount = 0;

    static void Annotate(ShapeNotes& notes);
    BOOST_DESCRIBE_CLASS(CurrencyAmountConverter, (TableRecordConverterOf<CurrencyAmount>), (Currency, Amount), (), ())

private:
    /// The amounts live as long as the converter, which the table keeps.
    std::vector<std::unique_ptr<CurrencyAmount>> _made;
};

}  // namespace Velmora::Currency
