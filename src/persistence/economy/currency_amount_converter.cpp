/*
 * Declares how the two columns are parsed and turns the parsed fields into amounts.
 */
#include "persistence/economy/currency_amount_converter.h"

#include "common/tables/parse_field.h"
#include "persistence/economy/currency_config.h"
#include "services/online-tables/table_record_converter.h"

namespace Velmora::Currency {

void CurrencyAmountConverter::Annotate(ShapeNotes& notes) {
    notes.Member("Currency").Add(ParseField("Currency", &TypeOf<ConfigConverter>()));
    notes.Member("Amount").Add(ParseField("Amount"));
}

CurrencyAmount* CurrencyAmountConverter::ConvertGeneric() {
    // Each amount has its own allocation, so pointers handed out earlier stay valid when the
    // vector grows.
    return _made.emplace_back(std::make_unique<CurrencyAmount>(Currency, Amount)).get();
}

}  // namespace Velmora::Currency
