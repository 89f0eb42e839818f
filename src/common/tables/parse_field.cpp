/*
 * Checks a column attribute as it is built, so that a converter class of the wrong kind fails at
 * construction and not later, when a row is read.
 */
#include "common/tables/parse_field.h"

#include "common/tables/table_record_converter.h"
#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"

ParseField::ParseField(std::string value, const Type* converterType, bool convertFromJson,
                       std::vector<std::string> converterArgs)
    : Value(std::move(value)),
      ConverterType(converterType),
      ConvertFromJson(convertFromJson),
      ConverterArgs(std::move(converterArgs)) {
    // A null converter passes: it means that no converter class is used.
    if (converterType && !converterType->IsA(TypeOf<TableRecordConverter>())) {
        Log::Error("Converter type must inherit from TableRecordConverter, converterType");
        throw ArgumentException("Converter type must inherit from TableRecordConverter (converterType)");
    }
}
