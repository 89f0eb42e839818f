#pragma once

#include <string_view>

struct ValueShape;

/// Sets single values from text, as balance tables and debug panels give them: the table binding finds a member by
/// name in the record's shape and hands its cell here.
namespace ValueText {

/// Booleans are "true" or "false" in any case; integers are decimal with an optional sign; floats use
/// `decimalSeparator` (a full stop is then refused when it is another character) and may have an exponent or be
/// "NaN", "Infinity" or "-Infinity"; enums are a described name, case-sensitive, or a number; dates and spans are
/// their ISO and constant forms; text is taken as it is. Blanks around a number are ignored. Empty text empties an
/// optional. Throws `FormatException` for text that is not a value of the kind, and `ArgumentException` for shapes
/// that are not single values.
void Set(void* value, const ValueShape& shape, std::string_view text, char decimalSeparator = '.');

}  // namespace ValueText
