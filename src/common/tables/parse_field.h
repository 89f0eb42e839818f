#pragma once

#include <string>
#include <vector>

#include "engine/reflect/shape.h"

class Type;

/// Marks a member that a balance-table row fills: the column it reads, or the prefix of the columns of the record it
/// holds. A converter class turns a group of columns into one value; a JSON cell is read by the serializer.
struct ParseField : MemberAttribute {
    /// Throws `ArgumentException` for a converter class that is not a `TableRecordConverter`.
    explicit ParseField(std::string value = {}, const Type* converterType = nullptr, bool convertFromJson = false,
                        std::vector<std::string> converterArgs = {});

    std::string Value;
    const Type* ConverterType = nullptr;
    bool ConvertFromJson = false;
    std::vector<std::string> ConverterArgs;
};

/// An array member whose elements each take their own run of rows: a new element starts where this column's value
/// changes.
struct SubConfigDelimiter : MemberAttribute {
    explicit SubConfigDelimiter(std::string value, bool allowEmptyDelimiterValue = true)
        : Value(std::move(value)), AllowEmptyDelimiterValue(allowEmptyDelimiterValue) {}

    std::string Value;
    /// Whether rows without a value of their own belong to the element above them; otherwise they are left out.
    bool AllowEmptyDelimiterValue = true;
};

/// An array of records counted by the filled cells of one column rather than by all the rows.
struct SkipEmpty : MemberAttribute {
    explicit SkipEmpty(std::string columnId) : ColumnId(std::move(columnId)) {}

    std::string ColumnId;
};
